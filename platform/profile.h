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
//
// The code is split by job: profile_text (the ini text), profile_path (where
// the file is and which links lead to it), profile_lock (the writers' lock)
// and profile_replace (the atomic rewrite). Test-only entry points are in
// profile_seams.h.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// The first maxChars characters of text: UTF-8 code points, an invalid byte
// counting as one, never splitting a character. Reads cut values this way.
std::string FirstChars(std::string_view text, std::size_t maxChars);

// Where a profile lives: a name without a '/' is put in $XDG_CONFIG_HOME, or
// in $HOME/.config when that is unset, empty or not absolute; a HOME that is
// not absolute is passed over for the account's home folder. "" when there
// is no absolute folder at all (reads then give the default, writes fail).
// A name with a '/' is used as it is; no name has no place ("").
std::string ProfilePath(const std::string& fileName);

// Whether a write of value stores an empty value: nothing is left once CR,
// LF and NUL are blanks and the blanks around it are dropped. Blanks are
// space, tab, CR, vertical tab and form feed.
bool IsBlankValue(std::string_view value);

// The value of section/key, or def when the file, the section or the key is
// missing or the file cannot be read. The result is cut to at most maxChars
// characters; characters are UTF-8 code points, an invalid byte counts as
// one, and a character is never split. A value ends at a NUL byte.
// The file is read again on every call, a line at a time, up to the key.
// The path is walked as a write walks it, one folder at a time and by the
// same rule for links, so a file a write could reach is read back and no
// other; only a plain file is opened (never a device, FIFO or socket).
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t maxChars,
                                    const std::string& fileName);

// Why a write was refused.
enum class TWriteFault {
  None,
  BadName,         // a section or key name that would not read back
  NoFolder,        // no folder to keep the file in
  UnsafeLink,      // a symbolic link on the way that the writer may not follow
  BrokenPath,      // the path cannot be followed (a link to nothing, say)
  ForeignFolder,   // what it would make could not get the folder's owner
  MakeFolder,      // a missing folder cannot be made
  OpenFolder,      // the folder cannot be opened
  ReadOnlyFolder,  // the writer may not make files in the folder
  Busy,            // another writer holds the lock
  BadLock,         // the lock file cannot be used
  NoteFailed,      // the lock file cannot name the temporary file
  NotPlainFile,    // a folder, device, link or the like in the file's place
  HardLinks,       // the file has more than one name
  ReadOnly,        // the writer may not write the file
  Unreadable,      // the file cannot be read
  TooLarge,        // the file is, or would grow, larger than kMaxProfileBytes
  KeepOwner,       // the file's owner, group or mode cannot be kept
  KeepAttributes,  // the file's extended attributes cannot be kept
  WriteFailed,     // the new file cannot be written or put in place
};

// The English text of a fault, "" for None; marked for translation in the
// context "TWriteResult".
const char* WriteFaultText(TWriteFault fault);

struct TWriteResult {
  TWriteFault Fault = TWriteFault::None;
  int Errno = 0;     // the system's error behind the fault, 0 if none
  std::string Path;  // the file the write was to change, links followed
  explicit operator bool() const { return Fault == TWriteFault::None; }
};

// Sets section/key to value; the result is true when the file now holds it,
// else it says why not. The first occurrence of the key is changed in place;
// a new key goes after the last key of the first matching section, a new
// section at the end of the file. Every other byte of the file stays as it
// was. New lines end in CRLF when the file's first line does, else in LF.
//
// CR, LF and NUL in value become blanks, and blanks around it are dropped.
// Names are refused (nothing written) when empty, when they start or end
// with a blank, or contain CR, LF or NUL; a section name may not contain
// ']', a key may not contain '=', '[' or ']' nor start with ';'.
//
// A symbolic link on the way is followed only when its owner could write in
// the folder of what it leads to (search every folder above it, write and
// search that one, by the mode bits), or when the writer owns both the link
// and what it leads to; else the write is refused. So root with a user's
// HOME never follows that user's link to where the user could not write. The path is walked one folder at a time and the file's folder
// is held open from then on, so a folder on the way that is swapped for a
// link during the write is not written through.
// Missing folders are created (mode 0700), and removed again when the write
// then fails. What the write creates in a folder the writer does not own
// (folders, the file, its lock) gets that folder's owner and group, or the
// write is refused. The file is replaced atomically (temporary file in the
// same folder, fsync, rename), so a failed write leaves the old file as it
// was. A new file gets mode 0600; an existing one keeps its owner, group,
// mode and extended attributes (so ACLs and security labels), and the write
// is refused when they cannot be kept. A file the writer may not write, one
// with several hard links (the rename would split them) and anything but a
// plain file are never changed.
//
// Writers of one real file, by whatever path and in whatever environment,
// serialize on one lock: the file ".<name>.lock" beside it, owned by the
// folder's owner with mode 0600, which stays there. A held lock is waited for
// at most about two seconds before the write is refused; for two seconds
// after such a refusal, writes to that file try the lock once and do not
// wait, so a run of writes is held up once. The lock file also names the
// temporary file of the writer holding it, so the next writer removes what a
// writer killed before its rename left.
TWriteResult WritePrivateProfileString(const std::string& section, const std::string& key,
                                       const std::string& value, const std::string& fileName);

// One key a write sets.
struct TProfileEntry {
  std::string Section, Key, Value;
};

// Sets every entry, in order, in one write: one lock, one new file and one
// rename, by the rules above. Either all of them are stored or none, and a
// refusal is one result. A file that holds them all already is left as it
// is, and that is no refusal even where it may not be written.
TWriteResult WritePrivateProfileStrings(const std::vector<TProfileEntry>& entries,
                                        const std::string& fileName);

}  // namespace plat
