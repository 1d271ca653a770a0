#include "translation/Texts.h"

#include <mutex>
#include <shared_mutex>

namespace tavrenol {
namespace {

std::shared_mutex& TranslatorMutex() {
  static std::shared_mutex mutex;
  return mutex;
}

TextTranslator& CurrentTranslator() {
  static TextTranslator translator;
  return translator;
}

CountTranslator& CurrentCountTranslator() {
  static CountTranslator translator;
  return translator;
}

NumberFormatter& CurrentNumberFormatter() {
  static NumberFormatter formatter;
  return formatter;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Fills %n and %Ln with n.
std::string FillCount(std::string_view text, int n) {
  const std::string plain = std::to_string(n);
  const std::string grouped = n < 0 ? plain : LocalNumber(static_cast<std::uint64_t>(n));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "%n") == 0) {
      out += plain;
      ++i;
    } else if (text.compare(i, 3, "%Ln") == 0) {
      out += grouped;
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void SetCountTranslator(CountTranslator translator) {
  std::unique_lock lock(TranslatorMutex());
  CurrentCountTranslator() = std::move(translator);
}

void SetNumberFormatter(NumberFormatter formatter) {
  std::unique_lock lock(TranslatorMutex());
  CurrentNumberFormatter() = std::move(formatter);
}

std::string LocalNumber(std::uint64_t n) {
  {
    std::shared_lock lock(TranslatorMutex());
    if (const NumberFormatter& formatter = CurrentNumberFormatter()) return formatter(n);
  }
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string EnglishCounted(std::string_view source, int n) {
  const bool one = n == 1 || n == -1;
  std::string out;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // "(s)" or "(y|ies)" right after a letter: an ending, not a remark.
    if (source[i] == '(' && i > 0 && IsAsciiLetter(source[i - 1])) {
      const std::size_t close = source.find(')', i);
      const std::string_view inside =
          close == std::string_view::npos ? std::string_view{} : source.substr(i + 1, close - i - 1);
      bool ending = !inside.empty();
      for (char c : inside) ending = ending && (IsAsciiLetter(c) || c == '|');
      if (ending) {
        const std::size_t bar = inside.find('|');
        const std::string_view singular =
            bar == std::string_view::npos ? std::string_view{} : inside.substr(0, bar);
        const std::string_view plural = bar == std::string_view::npos ? inside : inside.substr(bar + 1);
        out += one ? singular : plural;
        i = close;
        continue;
      }
    }
    out += source[i];
  }
  return FillCount(out, n);
}

std::string Translated(const char* context, const char* source, const char* disambiguation, int n) {
  if (!source) return {};
  {
    std::shared_lock lock(TranslatorMutex());
    if (const CountTranslator& translator = CurrentCountTranslator())
      if (std::optional<std::string> text = translator(context, source, disambiguation, n)) return *text;
  }
  return EnglishCounted(source, n);
}

void SetTextTranslator(TextTranslator translator) {
  std::unique_lock lock(TranslatorMutex());
  CurrentTranslator() = std::move(translator);
}

const char* Translated(const char* context, const char* source, const char* disambiguation) {
  std::shared_lock lock(TranslatorMutex());
  const TextTranslator& translator = CurrentTranslator();
  if (!translator || !source || !*source) return source;
  const char* text = translator(context, source, disambiguation);
  return text ? text : source;
}

std::string FillText(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(format.size());
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 == format.size()) {
      out += c;
      continue;
    }
    const char kind = format[i + 1];
    if (kind == '%') {
      out += '%';
      ++i;
    } else if ((kind == 's' || kind == 'd') && next != args.end()) {
      out += *next++;
      ++i;
    } else if (kind >= '1' && kind <= '9' && static_cast<std::size_t>(kind - '1') < args.size()) {
      out += *(args.begin() + (kind - '1'));
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tavrenol
