// The check every test that saves ends with: the folder's derived values and indexes agree with what
// they derive from, its rows name registered codes and no instrument is spent beyond its nominal, as
// `dbtool verify` finds them.
#ifndef PALUNDA_TESTS_SUPPORT_VERIFIED_FOLDER_H_
#define PALUNDA_TESTS_SUPPORT_VERIFIED_FOLDER_H_

#include <string>

namespace support {

// Fails the test naming every difference found in `folder`, every row naming a code that no master
// table holds and every instrument spent beyond its nominal.
void ExpectVerified(const std::string& folder);

}  // namespace support

#endif  // PALUNDA_TESTS_SUPPORT_VERIFIED_FOLDER_H_
