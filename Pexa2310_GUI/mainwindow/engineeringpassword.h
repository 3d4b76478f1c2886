// The engineering password: a setting of the program, kept in the settings
// store only as a salted PBKDF2 digest under the key "EngineeringPassword":
//   pbkdf2-sha256$<iterations>$<salt, hex>$<digest of 32 bytes, hex>
// Without the key the built-in record applies, which accepts "qz". The typed
// text is compared case-sensitively and is never kept, logged or shown.
#ifndef ENGINEERINGPASSWORD_H
#define ENGINEERINGPASSWORD_H

#include <QString>

namespace EngineeringPassword {

// Settings-store key of the record.
extern const char *const SettingsKey;

// True when typed is the password of the record in force. A malformed
// stored record accepts nothing (it is never replaced by the default).
bool accepts(const QString &typed);

// The same check against one record; false for a malformed record.
bool recordAccepts(const QString &record, const QString &typed);

} // namespace EngineeringPassword

#endif // ENGINEERINGPASSWORD_H
