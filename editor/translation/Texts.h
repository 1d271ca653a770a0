// The texts the editor shows a person, translatable below the window.
// These layers have no Qt: a text is marked with TR_TEXT (translated where
// it is used) or TR_TEXT_NOOP (a constant translated later with
// Translated), and the window installs a translator. Without one every text
// stays the English source, byte for byte, as the command-line tool needs.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tavrenol {

// Returns the translation of source in context (disambiguation, when not
// null, tells apart equal sources of different meaning). The returned text
// must stay valid until the translator is replaced; nullptr stands for
// "untranslated".
using TextTranslator =
    std::function<const char*(const char* context, const char* source, const char* disambiguation)>;

// Installs the translator; an empty function restores the English sources.
void SetTextTranslator(TextTranslator translator);

// The translation of source, or source itself when no translator is
// installed or it knows no translation.
const char* Translated(const char* context, const char* source, const char* disambiguation = nullptr);

// Counted texts. A source names its count as %n, or %Ln for the count with
// the language's digit grouping, and writes its English forms as Qt's
// convention has it: "(s)" after a word is its plural ending, "(y|ies)"
// gives the singular and the plural ending ("%Ln transponder(s)"). A
// translation has a form for each of its language's plural classes. Called
// as TR_TEXT(context, source, disambiguation, n), which lupdate reads as a
// counted text.
//
// The translator returns the text for n with %n and %Ln filled, or nothing
// when it has no translation of source (the English forms are used then).
using CountTranslator = std::function<std::optional<std::string>(const char* context, const char* source,
                                                                 const char* disambiguation, int n)>;
void SetCountTranslator(CountTranslator translator);
std::string Translated(const char* context, const char* source, const char* disambiguation, int n);
// The English form of a counted source for n, %n and %Ln filled.
std::string EnglishCounted(std::string_view source, int n);

// Numbers in running text with the language's digit grouping: "4,054" in
// English, "4.054" in German. The window installs the language's rule.
using NumberFormatter = std::function<std::string(std::uint64_t n)>;
void SetNumberFormatter(NumberFormatter formatter);
std::string LocalNumber(std::uint64_t n);

// Fills the placeholders of format with args, so that a sentence is
// translated whole and its pieces go where the translation puts them: each
// %s or %d takes the next argument in order, %1 to %9 the argument of that
// number (a translation may reorder them), %% is a percent sign. A
// placeholder without its argument stays as it is.
std::string FillText(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace tavrenol

// lupdate reads these: TR_TEXT as an alias of translate (context, source, an
// optional disambiguation and an optional count), TR_TEXT_NOOP as an alias of
// QT_TRANSLATE_NOOP.
#define TR_TEXT(...) ::tavrenol::Translated(__VA_ARGS__)
#define TR_TEXT_NOOP(context, source) source
