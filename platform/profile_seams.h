// SPDX-License-Identifier: MIT
#pragma once
// Test seams of the settings code: what tests reach that the program does not.

#include <string>

namespace plat {

// The lock file that writers of fileName take, or "" when the file's place
// cannot be told.
std::string ProfileLockPath(const std::string& fileName);

}  // namespace plat
