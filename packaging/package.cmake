# Installing the game the way a Debian system lays out games, and its Debian packages (./package.sh):
# `cookgame` holds the game in games/, its assets in share/games/cookgame/ (where it finds them by
# itself), a menu entry, icons, AppStream metadata, a manual page, the changelog and the copyright;
# `cookgame-driver` holds the scripted headless driver, for tests run against an installed game. No
# other test or developer tool is installed.
if(NOT TARGET cookgame OR NOT TARGET cookgame-driver)
  return()
endif()

set(COOKGAME_APP_ID "com.example.cookgame" CACHE STRING "The game's desktop and AppStream id")
set(COOKGAME_HOMEPAGE "https://games.example.com/cookgame" CACHE STRING "The game's home page")
set(COOKGAME_SCREENSHOTS_URL "${COOKGAME_HOMEPAGE}/screenshots" CACHE STRING
    "Where the README's screenshots (docs/screenshots) are published, for AppStream")
set(COOKGAME_MAINTAINER "cookgame maintainers <cookgame@games.example.com>" CACHE STRING
    "The package's maintainer")

set(pkg_src ${CMAKE_CURRENT_LIST_DIR})
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)

# The changelog's newest entry is this version, and gives the release date.
file(STRINGS ${pkg_src}/changelog changelog)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^cookgame \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: its newest entry is not version ${PROJECT_VERSION}: ${newest}")
endif()
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 trailer)
if(NOT trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in its newest entry: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November December)
list(FIND months ${CMAKE_MATCH_2} m)
list(GET month_names ${m} month_name)
math(EXPR m "${m} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${m}" digits)
if(digits EQUAL 1)
  set(m "0${m}")
endif()
set(COOKGAME_RELEASE_DATE "${year}-${m}-${day}")
set(COOKGAME_RELEASE_MONTH "${month_name} ${year}")

configure_file(${pkg_src}/cookgame.metainfo.xml.in ${pkg_out}/${COOKGAME_APP_ID}.metainfo.xml @ONLY)
configure_file(${pkg_src}/cookgame.6.in ${pkg_out}/cookgame.6 @ONLY)
configure_file(${pkg_src}/cookgame-driver.1.in ${pkg_out}/cookgame-driver.1 @ONLY)

# Debian keeps manual pages and changelogs compressed, without a time stamp.
find_program(GZIP gzip REQUIRED)
set(generated)
foreach(pair "${pkg_out}/cookgame.6;cookgame.6.gz" "${pkg_out}/cookgame-driver.1;cookgame-driver.1.gz"
             "${pkg_src}/changelog;changelog.gz")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${pkg_out}/${to} COMMAND ${GZIP} -9n -c ${from} > ${pkg_out}/${to}
    DEPENDS ${from} VERBATIM)
  list(APPEND generated ${pkg_out}/${to})
endforeach()

# The icon is drawn from the game's own art, then rasterised at the sizes desktops look for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(svg ${pkg_out}/icons/cookgame.svg)
add_custom_command(OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/icon/icon.py ${svg}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icon/icon.py ${CMAKE_SOURCE_DIR}/tools/art/movielib.py
  COMMENT "Drawing the icon")
list(APPEND generated ${svg})
foreach(n ${icon_sizes})
  set(png ${pkg_out}/icons/${n}x${n}/cookgame.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/${n}x${n}
    COMMAND ${RSVG_CONVERT} -w ${n} -h ${n} -o ${png} ${svg}
    DEPENDS ${svg})
  list(APPEND generated ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${n}x${n}/apps COMPONENT game)
endforeach()
add_custom_target(packaging ALL DEPENDS ${generated})

install(TARGETS cookgame RUNTIME DESTINATION games COMPONENT game)
# The build's assets folder is also a CMake binary folder: only the game's files are taken.
set(assets_out ${CMAKE_BINARY_DIR}/assets)
install(DIRECTORY ${assets_out}/ DESTINATION share/games/cookgame COMPONENT game
  FILES_MATCHING PATTERN "*.movie" PATTERN "settings.json" PATTERN "CMakeFiles" EXCLUDE)
install(DIRECTORY ${assets_out}/sounds ${assets_out}/walkthroughs DESTINATION share/games/cookgame
  COMPONENT game)
install(FILES ${pkg_src}/cookgame.desktop DESTINATION share/applications RENAME ${COOKGAME_APP_ID}.desktop
  COMPONENT game)
install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps COMPONENT game)
install(FILES ${pkg_out}/${COOKGAME_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(FILES ${pkg_out}/cookgame.6.gz DESTINATION share/man/man6 COMPONENT game)
# The driver reads the game's assets from share/games/cookgame/, beside its bin/.
install(TARGETS cookgame-driver RUNTIME DESTINATION bin COMPONENT driver)
install(FILES ${pkg_out}/cookgame-driver.1.gz DESTINATION share/man/man1 COMPONENT driver)
foreach(component game driver)
  set(name cookgame)
  if(component STREQUAL driver)
    set(name cookgame-driver)
  endif()
  install(FILES ${pkg_src}/copyright ${pkg_out}/changelog.gz DESTINATION share/doc/${name}
    COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cookgame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${COOKGAME_MAINTAINER})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game driver)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME cookgame)
set(CPACK_DEBIAN_DRIVER_PACKAGE_NAME cookgame-driver)
set(CPACK_DEBIAN_DRIVER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DRIVER_PACKAGE_DEPENDS "cookgame (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_GAME_DESCRIPTION "casual cooking game of eight recipes
A menu of eight recipes, each cooked step by step by dragging ingredients
onto pans and bowls, tapping switches and shakers, cutting, stirring and
frying, guided by an instruction panel and an arrow, with music and a sound
toggle. Played with the mouse or on a touch screen.")
set(CPACK_DEBIAN_DRIVER_DESCRIPTION "scripted headless driver for cookgame
Plays the installed cookgame without a window from a script of commands,
one a line, and answers each with one line of JSON: ticks, presses and
releases, keys, the state of the shell and of the recipe game, the events
asked of the sound, link and advert services, and snapshots of the stage as
PNG pictures. For tests run against the game.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${COOKGAME_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 4)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# package.sh builds what the package holds; installing need not build the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
