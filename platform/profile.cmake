# SPDX-License-Identifier: MIT
# The settings code needs only the C++ library and POSIX: the tests that
# wrap its system calls and the fuzz target build it straight in.
set(VORLIK_PROFILE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_replace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_text.cpp)
