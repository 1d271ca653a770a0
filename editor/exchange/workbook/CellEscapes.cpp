#include "exchange/workbook/CellEscapes.h"

#include <charconv>

#include "exchange/CodePage.h"

namespace tavrenol {
namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// True when text starts with an escape of the form _xHHHH_.
bool StartsWithEscape(std::string_view text) {
  return text.size() >= 7 && text[0] == '_' && (text[1] == 'x' || text[1] == 'X') && IsHex(text[2]) &&
         IsHex(text[3]) && IsHex(text[4]) && IsHex(text[5]) && text[6] == '_';
}

void AppendEscape(unsigned code, std::string& out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "_x";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(code >> shift) & 0xF];
  out += '_';
}

}  // namespace

void AppendCellXml(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n') {
      // A carriage return is escaped too: a reader would turn CR LF into LF.
      AppendEscape(u, out);
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";  // so that the same form serves attribute values
    } else if (c == '_' && StartsWithEscape(text.substr(i))) {
      AppendEscape('_', out);  // so that the text reads back as itself
    } else if (u == 0xEF && i + 2 < text.size() && text[i + 1] == '\xBF' &&
               (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
      AppendEscape(text[i + 2] == '\xBE' ? 0xFFFE : 0xFFFF, out);  // not characters in XML
      i += 2;
    } else {
      out += c;
    }
  }
}

void DecodeCellEscapes(std::string& text) {
  std::size_t at = text.find("_x");
  if (at == std::string::npos) at = text.find("_X");
  if (at == std::string::npos) return;
  std::string out(text, 0, at);
  for (std::size_t i = at; i < text.size();) {
    const std::string_view rest(text.data() + i, text.size() - i);
    if (StartsWithEscape(rest)) {
      unsigned code = 0;
      std::from_chars(rest.data() + 2, rest.data() + 6, code, 16);
      // A lone half of a surrogate pair is no character: it stays as written.
      if (code < 0xD800 || code > 0xDFFF) {
        AppendUtf8(out, code);
        i += 7;
        continue;
      }
    }
    out += text[i++];
  }
  text = std::move(out);
}

}  // namespace tavrenol
