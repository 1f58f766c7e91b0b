# The game's settings. Change one with `cmake --preset release -DGRAVENFALL_<NAME>=<value>`.
# Code reads them as `settings::<NAME>` from "Settings.h", through the target `settings`.
set(settings_definitions "")
function(add_setting name default meaning)
    set(GRAVENFALL_${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND settings_definitions
           "\n/// ${meaning}\ninline constexpr const char* ${name} = R\"value(${GRAVENFALL_${name}})value\";\n")
    set(settings_definitions "${settings_definitions}" PARENT_SCOPE)
endfunction()

add_setting(MODULE_FILE "gravenfall-module.so" "The game module, which lies beside the mobile shell.")
add_setting(ADVERT_UNIT "" "The advertising network's identifier of the interstitial unit.")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/settings/Settings.h @ONLY CONTENT [[
// Written by cmake/Settings.cmake.
#pragma once

namespace settings {
@settings_definitions@
}  // namespace settings
]])
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
