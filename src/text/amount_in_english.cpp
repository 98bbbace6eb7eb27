// Amounts in English words, as printed on export invoices; the words of 1 to 99 come from the
// records of the Dollar table.
#include "text/amount_in_english.h"

#include <cctype>
#include <cmath>
#include <string>

#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace text {
namespace {

class DollarWords {
 public:
  explicit DollarWords(xbase::WorkArea& dollar) : dollar_(dollar) {}

  // Record k of the table, trimmed.
  xbase::Status Word(int k, std::string* word) {
    xbase::Status s = dollar_.GoTo(static_cast<uint32_t>(k));
    if (s.ok()) *word = std::string(xbase::AllTrim(dollar_.Text("TERBILANG")));
    return s;
  }

  // A hundreds digit: word + " hundred " for 1, else " hundreds ".
  xbase::Status Hundreds(int digit, std::string* out) {
    if (digit < 1) return xbase::Status::OK();
    std::string word;
    xbase::Status s = Word(digit, &word);
    *out += word + (digit == 1 ? " hundred " : " hundreds ");
    return s;
  }

  // A two-digit pair: `before` + word + " ".
  xbase::Status Pair(int pair, const char* before, std::string* out) {
    if (pair < 1) return xbase::Status::OK();
    std::string word;
    xbase::Status s = Word(pair, &word);
    *out += before + word + " ";
    return s;
  }

 private:
  xbase::WorkArea& dollar_;
};

// The scales of the groups of three digits above the last, from the highest; a scale with a singular
// word says it for a group of exactly one.
struct Scale {
  double size;
  const char* one;
  const char* many;
};
constexpr Scale kScales[] = {{1e12, "trillion ", "trillions "},
                             {1e9, "billion ", "billions "},
                             {1e6, "millions ", "millions "},
                             {1e3, "thousands ", "thousands "}};

// Amounts from this size on have no scale word for their highest group.
constexpr double kTooLarge = 1e15;

}  // namespace

xbase::Status LONDO(xbase::WorkArea& dollar, double amount, AmountLines* lines, int width) {
  DollarWords words(dollar);
  // Cents from the fraction rounded to whole cents, so that 0.29 reads 29; 0.999 carries to the next one.
  double rest = std::floor(std::fabs(amount));
  int cents = static_cast<int>(std::llround((std::fabs(amount) - rest) * 100));
  if (cents == 100) {
    rest += 1;
    cents = 0;
  }
  if (rest >= kTooLarge) {
    return xbase::Status::InvalidArgument("Jumlah " + std::string(xbase::AllTrim(xbase::Str(amount, 20, 2))) + " terlalu besar untuk ditulis");
  }
  std::string text;
  xbase::Status s;
  for (const Scale& scale : kScales) {
    const int group = static_cast<int>(std::floor(rest / scale.size));
    rest -= group * scale.size;
    std::string said;
    if (s.ok()) s = words.Hundreds(group / 100, &said);
    if (s.ok()) s = words.Pair(group % 100, "", &said);
    if (!said.empty()) text += said + (group == 1 ? scale.one : scale.many);
  }
  const int last = static_cast<int>(rest);
  if (s.ok()) s = words.Hundreds(last / 100, &text);
  if (s.ok()) s = words.Pair(last % 100, "and ", &text);
  if (!s.ok()) return s;
  // An amount under one is read as zero and its cents.
  if (text.empty()) text = "zero ";
  std::string ending = ".";
  if (cents > 0) {
    std::string word;
    if (s = words.Word(cents, &word); !s.ok()) return s;
    ending = "point " + word;
  }
  text += ending;
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  text = (amount < 0 ? "#(MINUS) " : "#") + text + "#";
  *lines = SplitAmountText(text, width);
  if (lines->second.empty()) lines->second = std::string(lines->first.size(), '-');
  return xbase::Status::OK();
}

}  // namespace text
