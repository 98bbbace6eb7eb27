// The countries and sale types of a new data folder.
#include "site/code_lists.h"

namespace site {
namespace {

struct Country {
  const char* code;
  const char* name;
};
// A customer's country is preset "ID"; the others are the countries the branches trade with.
constexpr Country kCountries[] = {
    {"ID", "INDONESIA"},   {"SG", "SINGAPURA"}, {"MY", "MALAYSIA"}, {"BN", "BRUNEI DARUSSALAM"},
    {"TH", "THAILAND"},    {"PH", "FILIPINA"},  {"VN", "VIETNAM"},  {"TL", "TIMOR LESTE"},
    {"CN", "TIONGKOK"},    {"HK", "HONG KONG"}, {"TW", "TAIWAN"},   {"JP", "JEPANG"},
    {"KR", "KOREA SELATAN"}, {"IN", "INDIA"},   {"AU", "AUSTRALIA"}, {"US", "AMERIKA SERIKAT"},
};

struct SaleType {
  const char* code;
  const char* name;
  bool editing;       // the price may be changed on the line
  bool rounded;       // prices rounded to whole units
  const char* price;  // the goods' price field the type sells at
};
// Regular, wholesale and project sales, each at its own price of the goods.
constexpr SaleType kSaleTypes[] = {{"01", "PENJUALAN REGULER", false, true, "HARGA"},
                                   {"02", "PENJUALAN GROSIR", false, true, "HARGA1"},
                                   {"03", "PENJUALAN PROYEK", true, false, "HARGA2"}};

}  // namespace

xbase::Status AddCodeLists(FolderWriter& writer) {
  xbase::Status s;
  for (const Country& country : kCountries) {
    if (s.ok()) s = writer.Add("NEGARAID", {{"KODE", country.code}, {"NAMA", country.name}});
  }
  for (const SaleType& type : kSaleTypes) {
    if (!s.ok()) break;
    s = writer.Add("TIPE", {{"TIPE", type.code}, {"NM_TIPE", type.name}, {"EDITING", type.editing},
                            {"BULAT", type.rounded}, {"PRICE", type.price}, {"TEMPO", 0}});
  }
  return s;
}

}  // namespace site
