# SPDX-License-Identifier: MIT
# Checks of the installed files, run by ctest as `cmake -DCHECK=<name> ... -P`.
#   tree      BUILD_DIR STAGE: stage an install; it holds exactly EXPECTED
#   desktop   STAGE: the desktop entry and the AppStream metadata validate
#   man       STAGE: the man page renders without warnings
#   version   SOURCE_DIR VERSION PROGRAM: the package changelog, metainfo, man
#             page and the program's --version all give VERSION
#   command_line  PROGRAM VERSION WORK MAN: --help, --version, usage errors and
#             no display, each with a status the man page lists
#   package   SOURCE_DIR BUILD_DIR VERSION OUT JOBS: dpkg-buildpackage builds the Debian
#             package from a copy of the sources; lintian finds nothing to
#             warn about; the package holds what an installed game needs

# Empty fields of a case are kept, and every policy is that of the project.
cmake_policy(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Runs a command; fails unless it exits 0. Stdout and stderr go to out/err.
function(run out err)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc EQUAL 0)
    string(JOIN " " cmd ${ARGN})
    fail("${cmd} failed (${rc}):\n${o}${e}")
  endif()
  set(${out} "${o}" PARENT_SCOPE)
  set(${err} "${e}" PARENT_SCOPE)
endfunction()

function(expect_same_lists what actual expected)
  list(SORT actual)
  list(SORT expected)
  if(NOT actual STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${actual})
    set(extra ${actual})
    list(REMOVE_ITEM extra ${expected})
    fail("${what}\n  missing: ${missing}\n  unexpected: ${extra}")
  endif()
endfunction()

if(CHECK STREQUAL "tree")
  file(REMOVE_RECURSE "${STAGE}")
  run(o e ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
  expect_same_lists("the staged install differs" "${files}" "${EXPECTED}")
  foreach(f IN LISTS files)
    file(SIZE "${STAGE}/${f}" size)
    if(size EQUAL 0)
      fail("${f} is empty")
    endif()
  endforeach()
  file(READ "${STAGE}/bin/vorlik" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    fail("bin/vorlik is not an ELF program")
  endif()
  # The help viewer looks in <program folder>/../share/<program name>.
  if(NOT EXISTS "${STAGE}/bin/../share/vorlik/vorlik.html")
    fail("the help document is not where the installed program looks")
  endif()

elseif(CHECK STREQUAL "desktop")
  run(o e desktop-file-validate "${STAGE}/share/applications/org.talvo.Vorlik.desktop")
  if(NOT "${o}${e}" STREQUAL "")
    fail("desktop-file-validate:\n${o}${e}")
  endif()
  run(o e appstreamcli validate --no-net --no-color
      "${STAGE}/share/metainfo/org.talvo.Vorlik.metainfo.xml")
  # Errors fail the command; warnings only show as lines starting "W:".
  if("${o}${e}" MATCHES "(^|\n)[EW]:")
    fail("appstreamcli validate:\n${o}${e}")
  endif()

elseif(CHECK STREQUAL "man")
  # Plain text: no bold or underline by overstriking, no escapes.
  run(o e groff -man -Tutf8 -ww -P-cbu "${STAGE}/share/man/man6/vorlik.6")
  if(NOT e STREQUAL "")
    fail("groff warns:\n${e}")
  endif()
  foreach(heading NAME SYNOPSIS DESCRIPTION FILES)
    if(NOT o MATCHES "(^|\n)${heading}\n")
      fail("the rendered man page has no ${heading} section:\n${o}")
    endif()
  endforeach()

elseif(CHECK STREQUAL "version")
  file(STRINGS "${SOURCE_DIR}/debian/changelog" top LIMIT_COUNT 1)
  file(READ "${SOURCE_DIR}/resources/desktop/org.talvo.Vorlik.metainfo.xml" metainfo)
  file(STRINGS "${SOURCE_DIR}/resources/man/vorlik.6" th REGEX "^\\.TH ")
  run(program e "${PROGRAM}" --version)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
  set(metainfo_version "${CMAKE_MATCH_1}")
  string(REGEX MATCH "^vorlik \\(([^)-]*)" _ "${top}")
  set(changelog_version "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"TALVO! Vorlik ([^\"]*)\"" _ "${th}")
  set(man_version "${CMAKE_MATCH_1}")
  foreach(pair "changelog;${changelog_version}" "metainfo;${metainfo_version}"
               "man page;${man_version}" "--version;${program}")
    list(GET pair 0 where)
    list(GET pair 1 found)
    string(STRIP "${found}" found)
    string(REGEX REPLACE "^vorlik " "" found "${found}")
    if(NOT found STREQUAL VERSION)
      fail("${where} gives version '${found}', the project ${VERSION}")
    endif()
  endforeach()

elseif(CHECK STREQUAL "command_line")
  # No display at all: answering the command line must not need one, and a
  # program that tried to open a window would abort instead.
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  set(no_display -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "XDG_CONFIG_HOME=${WORK}"
      "XDG_RUNTIME_DIR=${WORK}")
  # name | arguments (comma separated) | exit code | stdout regex | stderr regex
  # [| environment (comma separated), English when not given]
  set(cases
    "help|--help|0|^Usage: vorlik \\[options\\]\n.*-h, --help.*-v, --version|^$"
    "short help|-h|0|^Usage: vorlik|^$"
    "version|--version|0|^vorlik ${VERSION}\n$|^$"
    "short version|-v|0|^vorlik ${VERSION}\n$|^$"
    "Qt options pass|-style,Fusion,-reverse,--version|0|^vorlik ${VERSION}\n$|^$"
    "unknown option|--frobnicate|2|^$|^vorlik: Unknown option 'frobnicate'\\.\nUsage: vorlik"
    "unknown short option|-x|2|^$|^vorlik: Unknown option 'x'\\.\nUsage: vorlik"
    "stray argument|game.ini|2|^$|^vorlik: Unexpected argument 'game.ini'\\.\nUsage: vorlik"
    "option value missing|-platform|2|^$|^vorlik: Missing value after '-platform'\\.\nUsage:"
    "German help|--help|0|^Aufruf: vorlik \\[Optionen\\]\nTALVO! Vorlik, ein Würfel-Bluffspiel|^$|LC_ALL=de_DE.UTF-8"
    # One quoting style per language, the parser's own errors included, and
    # every line of the help in the language.
    "German unknown option|--frobnicate|2|^$|^vorlik: Unbekannte Option „frobnicate“\\.\nAufruf: vorlik|LC_ALL=de_DE.UTF-8"
    "German missing value|-platform|2|^$|^vorlik: Nach „-platform“ fehlt der Wert\\.\n|LC_ALL=de_DE.UTF-8"
    "German stray argument|x|2|^$|^vorlik: Unerwartetes Argument „x“\\.\n|LC_ALL=de_DE.UTF-8"
    "French stray argument|x|2|^$|^vorlik: Argument inattendu « x »\\.\nUtilisation : vorlik|LANGUAGE=fr,LANG=fr_FR.UTF-8"
    "French unknown option|--frobnicate|2|^$|^vorlik: Option inconnue « frobnicate »\\.\n|LANG=fr_FR.UTF-8"
    "French missing value|-platform|2|^$|^vorlik: Valeur manquante après « -platform »\\.\n|LANG=fr_FR.UTF-8"
    "French Qt options|--help-all|0|\n  -style <valeur>\n|^$|LANG=fr_FR.UTF-8"
    "French help|--help|0|\n  -h, --help +Affiche l’aide sur les options de la ligne de commande\\.\n  --help-all +Affiche l’aide, options propres à Qt comprises\\.\n|^$|LANG=fr_FR.UTF-8"
    "C locale whatever LANGUAGE says|--help|0|^Usage: vorlik|^$|LC_ALL=C,LANGUAGE=de"
    # No display to open the window on: one line, and Qt is never asked.
    "no display||1|^$|^vorlik: No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\\.\n$"
    "no display for X11 asked for|-platform,xcb|1|^$|^vorlik: No display to open the window on:[^\n]*\n$"
    "German no display||1|^$|^vorlik: Keine Anzeige, auf der sich das Fenster öffnen lässt: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\\.\n$|LANG=de_DE.UTF-8")
  set(failures "")
  # Every status the program gives is one the man page lists.
  file(READ "${MAN}" man)
  string(FIND "${man}" "\n.SH EXIT STATUS\n" from)
  string(SUBSTRING "${man}" ${from} -1 man_statuses)
  string(SUBSTRING "${man_statuses}" 1 -1 rest)
  string(FIND "${rest}" "\n.SH " to)
  string(SUBSTRING "${rest}" 0 ${to} man_statuses)
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 args)
    list(GET fields 2 want_rc)
    if(NOT man_statuses MATCHES "\n\\.B ${want_rc}\n")
      string(APPEND failures "\n${name}: the man page's EXIT STATUS does not list ${want_rc}")
    endif()
    list(GET fields 3 want_out)
    list(GET fields 4 want_err)
    string(REPLACE "," ";" args "${args}")
    set(language LC_ALL=C.UTF-8 LANGUAGE=)
    list(LENGTH fields n)
    if(n GREATER 5)
      list(GET fields 5 language)
      string(REPLACE "," ";" language "LC_ALL=;LANGUAGE=;LC_MESSAGES=;${language}")
    endif()
    execute_process(COMMAND env ${no_display} ${language} "${PROGRAM}" ${args}
      RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 20)
    if(NOT rc STREQUAL want_rc OR NOT o MATCHES "${want_out}" OR NOT e MATCHES "${want_err}")
      string(APPEND failures "\n${name}: exit ${rc} (want ${want_rc})\n  stdout: ${o}\n  stderr: ${e}")
    endif()
  endforeach()
  # With Qt's own options only, the game starts as without any: it is still
  # running when the time runs out.
  execute_process(COMMAND env ${no_display} "${PROGRAM}" -platform offscreen
    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 3)
  if(NOT rc MATCHES "timeout")
    string(APPEND failures "\n-platform offscreen: the game ended (${rc}): ${o}${e}")
  endif()
  if(NOT failures STREQUAL "")
    fail("the command line:${failures}")
  endif()

elseif(CHECK STREQUAL "package")
  # A copy of the sources without build folders: the files git knows of
  # (committed or new), or, outside a git checkout, all but build*/ folders.
  file(REMOVE_RECURSE "${OUT}")
  set(tree "${OUT}/vorlik-${VERSION}")
  file(MAKE_DIRECTORY "${tree}")
  execute_process(COMMAND git -C "${SOURCE_DIR}" ls-files --cached --others --exclude-standard
    RESULT_VARIABLE rc OUTPUT_VARIABLE listed ERROR_QUIET)
  if(rc EQUAL 0)
    string(REPLACE "\n" ";" files "${listed}")
  else()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
    list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.git)/")
  endif()
  # This build folder too, whatever its name, when it lies in the sources.
  file(RELATIVE_PATH build "${SOURCE_DIR}" "${BUILD_DIR}")
  if(NOT build MATCHES "^\\.\\./" AND NOT build STREQUAL "")
    set(kept)
    foreach(f IN LISTS files)
      string(FIND "${f}" "${build}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept "${f}")
      endif()
    endforeach()
    set(files ${kept})
  endif()
  foreach(f IN LISTS files)
    if(f STREQUAL "" OR NOT EXISTS "${SOURCE_DIR}/${f}" OR IS_DIRECTORY "${SOURCE_DIR}/${f}")
      continue()
    endif()
    get_filename_component(dir "${tree}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SOURCE_DIR}/${f}" "${tree}/${f}" ONLY_IF_DIFFERENT)
  endforeach()
  if(NOT EXISTS "${tree}/debian/rules")
    fail("the copy of ${SOURCE_DIR} has no debian/rules")
  endif()
  # The copy loses the file modes; the rules file must run.
  file(CHMOD "${tree}/debian/rules" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  execute_process(COMMAND env "DEB_BUILD_OPTIONS=parallel=${JOBS} nocheck"
                  dpkg-buildpackage -us -uc -b
    WORKING_DIRECTORY "${tree}" RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc EQUAL 0)
    fail("dpkg-buildpackage failed (${rc}):\n${o}${e}")
  endif()
  # What the build leaves in the sources is ignored by git, so that a
  # package built in a checkout shows no stray files.
  execute_process(COMMAND git init -q "${tree}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    execute_process(COMMAND git -C "${tree}" ls-files --others --exclude-standard
      OUTPUT_VARIABLE left)
    string(REPLACE "\n" ";" left "${left}")
    list(REMOVE_ITEM left ${files} "")
    if(left)
      string(JOIN "\n  " left ${left})
      fail("dpkg-buildpackage left files that .gitignore does not cover:\n  ${left}")
    endif()
    file(REMOVE_RECURSE "${tree}/.git")
  endif()
  file(GLOB debs "${OUT}/vorlik_${VERSION}_*.deb")
  file(GLOB changes "${OUT}/vorlik_${VERSION}_*.changes")
  list(LENGTH debs n)
  if(NOT n EQUAL 1 OR NOT changes)
    fail("expected one vorlik_${VERSION}_*.deb and its .changes in ${OUT}: ${debs} ${changes}")
  endif()

  # Infos are printed too; only errors and warnings fail, and any hardening
  # tag, which lintian gives as an info.
  run(o e lintian -I -E --pedantic "${changes}")
  string(REGEX REPLACE "[^\n]*running with root privileges is not recommended!\n?" "" e "${e}")
  if("${o}${e}" MATCHES "(^|\n)[EW]: " OR "${o}" MATCHES "hardening-")
    fail("lintian -I -E --pedantic:\n${o}${e}")
  endif()
  message(STATUS "lintian -I -E --pedantic:\n${o}${e}")

  run(listing e dpkg-deb -c "${debs}")
  set(files)
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # "-rw-r--r-- root/root  1234 2026-01-01 00:00 ./usr/games/vorlik"
    if(line MATCHES "^-.* \\./(usr/.*)$")
      list(APPEND files "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(required
    usr/games/vorlik
    usr/share/vorlik/vorlik.html
    usr/share/vorlik/vorlik.de.html
    usr/share/vorlik/vorlik.fr.html
    usr/share/vorlik/vorlik.es.html
    usr/share/vorlik/vorlik.it.html
    usr/share/vorlik/vorlik.nl.html
    usr/share/vorlik/vorlik.pt_BR.html
    usr/share/applications/org.talvo.Vorlik.desktop
    usr/share/metainfo/org.talvo.Vorlik.metainfo.xml
    usr/share/man/man6/vorlik.6.gz
    usr/share/doc/vorlik/copyright
    usr/share/doc/vorlik/changelog.gz
    usr/share/icons/hicolor/scalable/apps/org.talvo.Vorlik.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND required usr/share/icons/hicolor/${size}x${size}/apps/org.talvo.Vorlik.png)
  endforeach()
  # The phone door's module, in the program's own library folder.
  run(multiarch e dpkg-architecture -qDEB_HOST_MULTIARCH)
  string(STRIP "${multiarch}" multiarch)
  set(module_dir /usr/lib/${multiarch}/vorlik)
  list(APPEND required usr/lib/${multiarch}/vorlik/phones.so)
  set(missing ${required})
  list(REMOVE_ITEM missing ${files})
  if(missing)
    fail("the package lacks: ${missing}\n${listing}")
  endif()
  # The program looks for the module where the package puts it.
  set(unpacked "${OUT}/unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  run(o e dpkg-deb -x "${debs}" "${unpacked}")
  file(STRINGS "${unpacked}/usr/games/vorlik" named REGEX "^${module_dir}$")
  if(NOT named)
    fail("usr/games/vorlik does not look for its module in ${module_dir}")
  endif()
  if(NOT listing MATCHES "-rwxr-xr-x root/root [^\n]* \\./usr/games/vorlik\n")
    fail("usr/games/vorlik is not an executable owned by root:\n${listing}")
  endif()
  run(fields e dpkg-deb -f "${debs}" Package Version Section Depends Recommends)
  foreach(want "Package: vorlik" "Version: ${VERSION}" "Section: games"
               "Depends: .*libqt6widgets6" "Depends: [^\n]*fonts-liberation2"
               "Depends: [^\n]*libqt6httpserver6" "Depends: [^\n]*libqrencode4"
               "Recommends: qt6-translations-l10n, qt6-wayland")
    if(NOT fields MATCHES "(^|\n)${want}")
      fail("the package control lacks '${want}':\n${fields}")
    endif()
  endforeach()

else()
  fail("unknown CHECK '${CHECK}'")
endif()
