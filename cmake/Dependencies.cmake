# Every library here is a Debian package named in scripts/packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)

find_file(GRAVENFALL_FONT LeagueSpartan-Black.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED
          DOC "The typeface that is compiled into the game")
