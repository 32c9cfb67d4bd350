# SPDX-License-Identifier: MIT
# Starts a new language: an empty catalogue, which update_translations fills
# with every text to translate, and the English help document to translate.
#   cmake -DLANGUAGE=<code, such as sv or sv_FI> -P new_language.cmake
# A file that is already there is left as it is.
if(NOT LANGUAGE MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
  message(FATAL_ERROR "LANGUAGE must be a language code such as sv or sv_FI, not '${LANGUAGE}'")
endif()
get_filename_component(resources ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

set(ts ${resources}/translations/vorlik_${LANGUAGE}.ts)
if(EXISTS ${ts})
  message(STATUS "Kept ${ts}")
else()
  file(WRITE ${ts} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version=\"2.1\" language=\"${LANGUAGE}\" sourcelanguage=\"en\">
</TS>
")
  message(STATUS "Wrote ${ts}")
endif()

# HTML names a territory with a hyphen: sv-FI.
string(REPLACE "_" "-" tag ${LANGUAGE})
set(help ${resources}/help/vorlik.${LANGUAGE}.html)
if(EXISTS ${help})
  message(STATUS "Kept ${help}")
else()
  file(READ ${resources}/help/vorlik.html text)
  string(REPLACE "<html>" "<html lang=\"${tag}\">" text "${text}")
  file(WRITE ${help} "${text}")
  message(STATUS "Wrote ${help}, in English until it is translated")
endif()
