// Where the main menu's footer leads. Both open in the user's browser. The build sets all three
// (CMake's FK_STORE_NAME, FK_GAME_PAGE_URL and FK_GUIDE_URL; see vite.config.ts).

declare const __FK_STORE_NAME__: string;
declare const __FK_GAME_PAGE_URL__: string;
declare const __FK_GUIDE_URL__: string;

/** The storefront that sells the game, as the footer names it. */
export const STOREFRONT_NAME: string = __FK_STORE_NAME__;

/** The game's page on that storefront. */
export const STOREFRONT_URL: string = __FK_GAME_PAGE_URL__;

/** The modding guide of the game's community wiki. */
export const GUIDE_URL: string = __FK_GUIDE_URL__;
