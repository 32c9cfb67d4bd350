// SPDX-License-Identifier: MIT
#pragma once
// Settings kept in ini files ("profiles"):
//
//   ; comment
//   [Section]
//   Key=Value
//
// Section and key names match ASCII case-insensitively; blanks around names
// and values do not count. Lines end in LF or CRLF and the file may start
// with a UTF-8 byte-order mark. The first matching section wins, and within
// it the first matching key. A line that is neither a section header
// ("[name]", text after the ']' ignored), a comment nor a "key=value" line
// is kept but means nothing. Files larger than kMaxProfileBytes are treated
// as unreadable and are never written.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// The first maxChars characters of text: UTF-8 code points, an invalid byte
// counting as one, never splitting a character. Reads cut values this way.
std::string FirstChars(std::string_view text, std::size_t maxChars);

// Where a profile lives: a name without a '/' is put in $XDG_CONFIG_HOME, or
// in $HOME/.config when that is unset, empty or not absolute; a HOME that is
// not absolute is passed over for the account's home folder. "" when there
// is no absolute folder at all (reads then give the default, writes fail).
// A name with a '/' is used as it is.
std::string ProfilePath(const std::string& fileName);

// Whether a write of value stores an empty value: nothing is left once CR,
// LF and NUL are blanks and the blanks around it are dropped. Blanks are
// space, tab, CR, vertical tab and form feed.
bool IsBlankValue(std::string_view value);

// The value of section/key, or def when the file, the section or the key is
// missing or the file cannot be read. The result is cut to at most maxChars
// characters; characters are UTF-8 code points, an invalid byte counts as
// one, and a character is never split. A value ends at a NUL byte.
// The file is read again on every call.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t maxChars,
                                    const std::string& fileName);

// Sets section/key to value and returns whether the file now holds it.
// The first occurrence of the key is changed in place; a new key goes after
// the last key of the first matching section, a new section at the end of
// the file. Every other byte of the file stays as it was. New lines end in
// CRLF when the file's first line does, else in LF.
//
// CR, LF and NUL in value become blanks, and blanks around it are dropped.
// Names are refused (false, nothing written) when empty, when they start or
// end with a blank, or contain CR, LF or NUL; a section name may not contain
// ']', a key may not contain '=', '[' or ']' nor start with ';'.
//
// Missing folders are created (mode 0700), and removed again when the write
// then fails. The file is replaced atomically (temporary file in the same
// folder, fsync, rename), so a failed write leaves the old file as it was.
// A new file gets mode 0600; an existing one keeps its owner, group and mode,
// and the write is refused when they cannot be kept (a file of another
// user). A symbolic link is followed rather than replaced. A file the writer
// may not write, one with several hard links (the rename would split them)
// and anything but a plain file are never changed.
//
// Writers of one real file, by whatever path, serialize on one lock, waited
// for at most about two seconds before the write is refused; for two seconds
// after such a refusal, writes to that file try the lock once and do not
// wait, so a run of writes is held up once. The lock is
// kept in $XDG_RUNTIME_DIR (when it is an absolute folder of the user's with
// mode 0700; see ProfileLockPath), where it also names the temporary file
// of the writer holding it, so the next writer can remove what a writer
// killed before its rename left. Without it the folder itself is locked and
// such a file stays. Either way a write leaves nothing in the folder but the
// file.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);

// The lock file that writers of fileName take, or "" when they lock the
// file's folder instead (or the file's place cannot be told).
std::string ProfileLockPath(const std::string& fileName);

}  // namespace plat
