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

add_setting(PORTAL_PAGE "" "The portal's page, to which its logo and the more-games button lead.")
add_setting(STORE_PAGE "" "The maker's store page, to which the account service's logo leads.")
add_setting(PORTAL_CLIENT "" "The address of the account service's client.")
add_setting(APP_ID "" "The game's identifier at the account service: 24 hexadecimal digits.")

add_setting(KEY_KILLER_10 "d4a1f8c6e2b0d9a7f3c5" "The key of the achievement Killer 10.")
add_setting(KEY_BRONZE "d7e3a9b2c6f0e1d5b8a4" "The key of the achievement Bronze.")
add_setting(KEY_KILLER_50 "f8e5c2a9b3d7f0e4c6a2" "The key of the achievement Killer 50.")
add_setting(KEY_COINS "e9b4d2c3a7f2b6e0c4d8" "The key of the achievement Coins.")
add_setting(KEY_BOSS_1 "e4c9b0f1a7d3e8c2b6d1" "The key of the achievement Boss 1.")
add_setting(KEY_GRENADES "a8d2b6f3c1e9a5d7b0c4" "The key of the achievement Grenades.")
add_setting(KEY_KILLER_100 "e6c3b9d7f1a4e8c2b0d1" "The key of the achievement Killer 100.")
add_setting(KEY_BOXES "c5a2f7d9e3b1c8f4a0d6" "The key of the achievement Boxes.")
add_setting(KEY_BOSS_2 "a1f6e2b8d0c4f9a3e7b1" "The key of the achievement Boss 2.")
add_setting(KEY_SILVER "b9c4a6f2e8d0b3c7a1f5" "The key of the achievement Silver.")
add_setting(KEY_LEVELS "a3b7e0d5c9f1a6b2e8c7" "The key of the achievement Levels.")
add_setting(KEY_HATS "c2f9a5e1b7d6c0f3a8e4" "The key of the achievement Hats.")
add_setting(KEY_BOSS_3 "b3d8c1e6f2a9d4b0c7e5" "The key of the achievement Boss 3.")
add_setting(KEY_GOLD "f1c7e4a0d8b3f5c9e2a6" "The key of the achievement Gold.")
add_setting(KEY_GUNS "b6e0c8a4f7d2b9e1c5a3" "The key of the achievement Guns.")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/settings/Settings.h @ONLY CONTENT [[
// Written by cmake/Settings.cmake.
#pragma once

namespace settings {
@settings_definitions@
}  // namespace settings
]])
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
