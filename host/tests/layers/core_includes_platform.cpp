// Built with the core's include paths by the test core_cannot_include_platform, which passes only
// when this fails to compile for want of the platform header: the core reaches its own headers and
// nothing of platform/.
#include "core/base/result.hpp"
#include "platform/window/app_host.hpp"
