# SPDX-License-Identifier: MIT
# A Debian package of the installed files: `cpack` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlik)
set(CPACK_PACKAGE_VENDOR "The TALVO! Vorlik developers")
set(CPACK_PACKAGE_CONTACT "The TALVO! Vorlik developers <developers@talvo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice bluffing game for up to four players")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Up to four seats play at one computer, each taken by a person or by the computer. "
    "Every seat throws two dice in secret and calls a value that must beat the call "
    "before it, truthfully or not; the next seat believes it or cries liar.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its fonts through fontconfig; the table's face is Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
