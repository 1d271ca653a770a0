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

}  // namespace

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
