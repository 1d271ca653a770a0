#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "TemplateText.h"
#include "model/FieldCodec.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

using test::Document;
using test::Field;
using test::RootTable;

using Buffer = std::array<std::uint8_t, kMaxRecordLength>;

// One table holding the given fields; field 0 is whatever the caller says.
class Codec : public ::testing::Test {
 protected:
  void Define(const std::string& fields) {
    const std::string xml = Document(RootTable("T", "T:10:0:db:0:1:1:1:1", fields));
    const TemplateLoadResult r = LoadTemplateFromMemory(xml.data(), xml.size(), def_);
    ASSERT_TRUE(r.ok) << r.message;
  }
  FieldTexts Decode(std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> b(bytes);
    FieldTexts texts;
    EXPECT_EQ(DecodeRecord(def_, 0, b.data(), b.size(), texts), 1);
    return texts;
  }
  std::vector<std::uint8_t> Encode(const FieldTexts& texts, int keyField = -1, int* length = nullptr) {
    Buffer buffer{};
    const int n = EncodeRecord(def_, 0, &texts, keyField, buffer.data());
    if (length) *length = n;
    return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + def_.tables[0].recordLength);
  }
  DataDefinition def_;
};

std::string Number(const std::string& name, int size, int bits = 0,
                   std::initializer_list<std::string> options = {}) {
  std::string props = "<p v=\"0\"/><p v=\"" + std::to_string(size) + "\"/><p v=\"" + std::to_string(bits) +
                      "\"/><p v=\"1\"/><p v=\"0\"/><p v=\"0\"/><p v=\"0\"/><p v=\"0\"/><p v=\"\"/>";
  for (const std::string& o : options) props += "<p v=\"" + o + "\"/>";
  return "<field label=\"" + name + "\">" + props + "</field>";
}
std::string Text(const std::string& name, int size) {
  return Field(name, {"1", std::to_string(size), "0", "1"});
}

TEST_F(Codec, UnitMarks) {
  Define(Number("Frequency(K)", 4) + Number("(K)Level", 4) + Number("Rate(M)", 4) + Number("Both(K)(M)", 4));
  EXPECT_EQ(Decode({0xE0, 0x2E, 0, 0, 0xE0, 0x2E, 0, 0, 0x40, 0x4B, 0x4C, 0, 0x00, 0xCA, 0x9A, 0x3B}),
            (FieldTexts{"12", "12000", "5", "1"}));  // 1e9 / 1000 / 1e6
  // 12500 is shown rounded down.
  EXPECT_EQ(Decode({0xD4, 0x30, 0, 0})[0], "12");
  const std::vector<std::uint8_t> bytes = Encode({"12", "12000", "5", "1"});
  std::uint32_t words[4];
  std::memcpy(words, bytes.data(), sizeof words);
  EXPECT_EQ(words[0], 12000u);
  EXPECT_EQ(words[1], 12000u);
  EXPECT_EQ(words[2], 5000000u);
  EXPECT_EQ(words[3], 1000000000u);
  // A stored value read as negative keeps its sign when scaled.
  EXPECT_EQ(Decode({0x00, 0xF0, 0xFF, 0xFF})[0], "-4");
}

TEST_F(Codec, OptionsBySubstring) {
  Define(Number("Polarization", 1, 0, {"Horizontal:0", "Vertical:1"}) +
         Number("Band", 1, 0, {"Ten:10", "One:1"}) + Number("Single", 1, 0, {"0-3"}));
  EXPECT_EQ(Decode({1, 1, 1}), (FieldTexts{"Vertical:1", "Ten:10", "1"}));
  EXPECT_EQ(Decode({7, 7, 7}), (FieldTexts{"7", "7", "7"}));
  EXPECT_EQ(Encode({"Vertical:1", "Ten:10", "3"}), (std::vector<std::uint8_t>{1, 10, 3}));
}

// A new record's choice field holds the choice its default names by value,
// and that text survives an encode and a decode unchanged.
TEST_F(Codec, StartingTextsAreWhatAReopenedRecordShows) {
  const auto field = [](const std::string& name, const std::string& type, const std::string& bits,
                        const std::string& def, std::initializer_list<std::string> options) {
    std::vector<std::string> props{type, type == "1" ? "4" : "1", bits, "1", "0", "0", "0", "0", def};
    props.insert(props.end(), options);
    std::string xml = "<field label=\"" + name + "\">";
    for (const std::string& p : props) xml += "<p v=\"" + p + "\"/>";
    return xml + "</field>";
  };
  Define(field("Pilot", "0", "2", "2", {"Off:0", "On:1", "Auto:2"}) +
         field("Fec", "0", "4", "0", {"Auto:0", "One half:1", "Six sevenths:10"}) +
         field("Padded", "0", "0", " 1 ", {"Zero: 0", "One : 1 "}) +
         field("Missing", "0", "0", "7", {"Off:0", "On:1"}) + field("Ranged", "0", "0", "3", {"0-9"}) +
         field("Plain", "0", "0", "42", {}) +
         field("Country", "1", "0", "deu", {"Austria:AUT", "Germany:DEU"}));
  const TableDefinition& t = def_.tables[0];
  FieldTexts starting;
  for (const FieldDefinition& f : t.fields) starting.push_back(StartingText(f));
  // A text field decodes to what it stores, never to a choice: its default stays.
  EXPECT_EQ(starting, (FieldTexts{"Auto:2", "Auto:0", "One : 1 ", "7", "3", "42", "deu"}));
  const std::vector<std::uint8_t> bytes = Encode(starting);
  FieldTexts back;
  ASSERT_EQ(DecodeRecord(def_, 0, bytes.data(), bytes.size(), back), 1);
  EXPECT_EQ(back, starting);
  EXPECT_EQ(ChoiceWithValue(t.fields[1], "10"), &t.fields[1].options[2]);
  EXPECT_EQ(ChoiceWithValue(t.fields[4], "3"), nullptr);  // a range is no choice
}

TEST_F(Codec, TextsAreCutAndColonsDropped) {
  Define(Number("Id", 4) + Text("Name", 8) + Text("Note", 4));
  const FieldTexts t = Decode({0, 0, 0, 0, 'A', 's', 't', 'r', 'a', ' ', '1', 'N', 'a', 0, 'x', 'x'});
  EXPECT_EQ(t, (FieldTexts{"0", "Astra 1N", "a"}));
  int length = 0;
  const auto bytes = Encode({"0", "Astra 19.2E!", "A:B"}, 0, &length);
  EXPECT_EQ(length, 16);
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 12), "Astra 19");
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.end()), std::string("B\0\0\0", 4));
}

TEST_F(Codec, KeyFieldIsWrittenUnchanged) {
  Define(Number("Id", 4) + Number("Frequency(K)", 4) + Text("Name", 8));
  auto bytes = Encode({"0", "12", "A:B"}, 1);
  EXPECT_EQ(bytes[4], 12);  // no scaling for the key
  bytes = Encode({"0", "12", "A:B"}, 2);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 11), "A:B");  // no colon rule for the key
}

TEST_F(Codec, BitFields) {
  Define(Number("A", 1, 3) + Number("B", 1, 5) + Number("C", 1, 3) + Number("Whole", 1) + Number("D", 1, 3));
  // A and B share a byte; C opens a new one; D after a whole-width number
  // opens a new one even though C's container had room.
  EXPECT_EQ(def_.tables[0].recordLength, 4);
  EXPECT_EQ(Encode({"5", "17", "6", "9", "2"}), (std::vector<std::uint8_t>{0x8D, 6, 9, 2}));
  EXPECT_EQ(Decode({0x8D, 6, 9, 2}), (FieldTexts{"5", "17", "6", "9", "2"}));
  // Values wider than their bits are masked.
  EXPECT_EQ(Encode({"13", "0", "0", "0", "0"})[0], 5);
}

TEST_F(Codec, NegativeAndOddSizes) {
  Define(Number("Byte", 1) + Number("Word", 2) + Number("Long", 4) + Number("Odd", 3) + Number("Bits", 2, 4));
  int length = 0;
  const auto bytes = Encode({"-1", "-2", "-1", "77", "x"}, -1, &length);
  EXPECT_EQ(length, 12);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Decode({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 0x0F, 0}),
            (FieldTexts{"255", "65534", "4294967295", "", "15"}));
}

TEST_F(Codec, Utf8IsKeptWholeAndInvalidBytesReplaced) {
  Define(Number("Id", 4) + Text("Name", 6));
  // "Türksat" is 8 bytes in UTF-8; six bytes would split no character.
  auto bytes = Encode({"0", "T\xC3\xBCrksat"});
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.end()), "T\xC3\xBCrks");
  // "ÄÄÄ" is 6 bytes; "aÄÄÄ" would split the last one, which is left out.
  bytes = Encode({"0", "a\xC3\x84\xC3\x84\xC3\x84"});
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.end()), std::string("a\xC3\x84\xC3\x84\0", 6));
  // A Latin-1 byte in a stored record is shown as a replacement character.
  EXPECT_EQ(Decode({0, 0, 0, 0, 'T', 0xFC, 'r', 0, 0, 0})[1], "T\xEF\xBF\xBDr");
}

TEST_F(Codec, Failures) {
  Define(Number("Id", 4) + Number("Other", 4));
  const std::uint8_t bytes[8] = {};
  FieldTexts texts{"stale"};
  EXPECT_EQ(DecodeRecord(def_, 60, bytes, 8, texts), 0);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(DecodeRecord(def_, 0, nullptr, 8, texts), 0);
  EXPECT_EQ(DecodeRecord(def_, -1, bytes, 8, texts), 0);
  // A short buffer reads as zeros beyond its end.
  EXPECT_EQ(DecodeRecord(def_, 0, bytes, 2, texts), 1);
  EXPECT_EQ(texts, (FieldTexts{"0", "0"}));

  std::string shown;
  Buffer buffer{};
  const FieldTexts ok{"1", "2"};
  EXPECT_EQ(EncodeRecord(def_, 0, nullptr, 0, buffer.data(), [&](const std::string& m) { shown = m; }), 0);
  EXPECT_EQ(shown, kMsgInvalidTransformParameter);
  shown.clear();
  EXPECT_EQ(EncodeRecord(def_, 0, &ok, 0, nullptr, [&](const std::string& m) { shown = m; }), 0);
  EXPECT_EQ(shown, kMsgInvalidTransformParameter);
  EXPECT_EQ(EncodeRecord(def_, 0, &ok, 0, buffer.data()), 8);
  const FieldTexts short1{"1"};
  EXPECT_NE(EncodeRecord(def_, 0, &short1, 0, buffer.data()), 8);
  const FieldTexts long3{"1", "2", "3"};
  EXPECT_NE(EncodeRecord(def_, 0, &long3, 0, buffer.data()), 8);
  EXPECT_EQ(EncodeRecord(def_, 7, &ok, 0, buffer.data()), 0);

  // Missing texts of fields that share the last container: the bytes written
  // reach recordLength, yet the record is short.
  Define(Number("Id", 4) + Number("Low", 1, 3) + Number("High", 1, 5));
  ASSERT_EQ(def_.tables[0].recordLength, 5);
  const FieldTexts full{"1", "2", "3"}, missingLast{"1", "2"};
  EXPECT_EQ(EncodeRecord(def_, 0, &full, 0, buffer.data()), 5);
  EXPECT_NE(EncodeRecord(def_, 0, &missingLast, 0, buffer.data()), 5);
}

TEST_F(Codec, NumbersReadLikeTheCLibrary) {
  Define(Number("A", 4) + Number("B", 2) + Number("C", 1));
  EXPECT_EQ(Encode({" 12abc", "x", "300"}), (std::vector<std::uint8_t>{12, 0, 0, 0, 0, 0, 44}));
  EXPECT_EQ(Encode({"4294967296", "65537", "-129"}), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0x7F}));
}

}  // namespace
}  // namespace tavrenol
