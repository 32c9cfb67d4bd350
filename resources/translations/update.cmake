# SPDX-License-Identifier: MIT
# Takes the texts of the code and the window layouts into the catalogues, then
# puts back their licence line, which lupdate does not keep.
#   cmake -DLUPDATE=<lupdate> -DARGS=<arguments, |-separated> -DTS_FILES=<|-separated> -P update.cmake
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" ts_files "${TS_FILES}")
execute_process(COMMAND ${LUPDATE} ${args} -ts ${ts_files} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
set(xml_line "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
set(licence_line "<!-- SPDX-License-Identifier: MIT -->\n")
foreach(ts IN LISTS ts_files)
  file(READ ${ts} text)
  string(FIND "${text}" "${licence_line}" at)
  if(at EQUAL -1)
    string(REPLACE "${xml_line}" "${xml_line}${licence_line}" text "${text}")
    file(WRITE ${ts} "${text}")
  endif()
endforeach()
