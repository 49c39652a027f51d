// Where the main menu's footer leads. Both open in the user's browser.

/** The storefront that sells the game, as the footer names it. */
export const STOREFRONT_NAME = 'Game Page';

/** The game's page on that storefront. */
export const STOREFRONT_URL = 'https://example.com/fabrikor';

/** The modding guide of the game's community wiki. */
export const GUIDE_URL = 'https://example.com/fabrikor/wiki/Modding_Guide';
