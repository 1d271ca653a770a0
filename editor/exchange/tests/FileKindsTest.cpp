// The table of file kinds: recognition by ending (any case) and by content,
// the kind an output's name is written as, and the dialog filters built
// from the table.
#include <gtest/gtest.h>

#include <string>

#include "TemplateText.h"
#include "exchange/FileKinds.h"

namespace tavrenol {
namespace {

const std::string kVdrLine =
    "Das Erste;ARD:11836:hC34M2O0S0:S19.2E:27500:101=2:102=deu:104:0:28106:1:1101:0\n";
const std::string kDvbv5 = "[Das Erste]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11836000\n";
const std::string kZapLine = "Das Erste:11836:h:0:27500:101:102:28106\n";
const std::string kChannelLine = "S 11836000 H 27500000 3/4\n";
const std::string kIni = "[SATTYPE]\n2=Astra\n[DVB]\n0=1\n1=10714,H,22000,23\n";

TEST(FileKinds, RecognisesAFileByItsEndingInAnyCaseAndOtherwiseByContent) {
  struct Case {
    const char* name;
    std::string head;
    FileKind kind;
  };
  const Case cases[] = {
      {"db.bin", "", FileKind::Image},
      {"DB.BIN", "not an image at all", FileKind::Image},  // the ending decides; the reader says why not
      {"backup.xlsx.bin", "", FileKind::Image},
      {"list.XML", "", FileKind::XmlList},
      {"list.Ini", kDvbv5, FileKind::IniList},  // an INI list reads like DVBv5: its ending decides
      {"book.XLSX", "", FileKind::Workbook},
      {"book.xls", "", FileKind::OldWorkbook},
      {"dir.xls/list.xml", "", FileKind::XmlList},
      {"channels.conf", kVdrLine, FileKind::VdrChannels},
      {"channels.CONF", kDvbv5, FileKind::Dvbv5},
      {"channels.conf", kZapLine, FileKind::ZapList},
      {"channels.conf", kChannelLine, FileKind::ChannelScan},
      {"empty.conf", "", FileKind::VdrChannels},  // a ".conf" that is no list: its reader says why
      {"Astra-19.2E", kChannelLine, FileKind::ChannelScan},
      {"Astra-19.2E", kDvbv5, FileKind::Dvbv5},
      {"vdr.txt", kVdrLine, FileKind::VdrChannels},
      {"image", "DAOL\x01\x02", FileKind::Image},
      {"sheet", std::string("PK\x03\x04", 4), FileKind::Workbook},
      {"sheet.dat", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", FileKind::OldWorkbook},
      {"list.txt", "10714,H,22000,23\n", FileKind::ChannelOrder},
      {"noending", "", FileKind::Unknown},
      {"list.ini.txt", kIni, FileKind::Dvbv5},  // by content, as its ending names no kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecogniseFile(c.name, c.head), c.kind);
  }
}

TEST(FileKinds, ReadsTheHeadOfAFileOnlyWhenItsEndingDoesNotDecide) {
  test::TempDir dir;
  EXPECT_EQ(RecogniseFile(dir.file("scan", kChannelLine)), FileKind::ChannelScan);
  EXPECT_EQ(RecogniseFile(dir.file("dvb.conf", kDvbv5)), FileKind::Dvbv5);
  EXPECT_EQ(RecogniseFile(dir.path("missing.bin")), FileKind::Image);
  EXPECT_EQ(RecogniseFile(dir.path("missing")), FileKind::Unknown);
}

TEST(FileKinds, AnOutputIsWrittenAsItsEndingSaysAndOnlyThen) {
  struct Case {
    const char* name;
    BroadcastFormat channels;
    FileKind kind;
  };
  const Case cases[] = {
      {"out.bin", BroadcastFormat::Vdr, FileKind::Image},
      {"OUT.BIN", BroadcastFormat::Vdr, FileKind::Image},
      {"OUT.XLSX", BroadcastFormat::Vdr, FileKind::Workbook},
      {"backup.xlsx.bin", BroadcastFormat::Vdr, FileKind::Image},
      {"out.bin.xlsx", BroadcastFormat::Vdr, FileKind::Workbook},
      {"channels.conf", BroadcastFormat::Vdr, FileKind::VdrChannels},
      {"channels.Conf", BroadcastFormat::Dvbv5, FileKind::Dvbv5},
      {"out.xls", BroadcastFormat::Vdr, FileKind::Unknown},  // read only
      {"out.xml", BroadcastFormat::Vdr, FileKind::Unknown},
      {"out.ini", BroadcastFormat::Vdr, FileKind::Unknown},
      {"out.txt", BroadcastFormat::Vdr, FileKind::ChannelOrder},
      {"out", BroadcastFormat::Vdr, FileKind::Unknown},
      {"out.bin/", BroadcastFormat::Vdr, FileKind::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutputKind(c.name, c.channels), c.kind);
  }
  EXPECT_EQ(WritableEndings(), ".bin, .xlsx, .conf, .txt");
  for (const FileKind k : WritableKinds()) EXPECT_TRUE(FileKindOf(k).writable);
}

TEST(FileKinds, DialogFiltersListEachPatternOnceFromTheTable) {
  EXPECT_EQ(DialogFilter(ReadableKinds(), true),
            "All supported files|*.bin;*.xml;*.ini;*.xlsx;*.xls;*.conf|*.bin|*.bin|*.xml|*.xml|*.ini|*.ini|"
            "*.xlsx|*.xlsx|*.xls|*.xls|*.conf|*.conf|All Files(*.*)|*.*||");
  EXPECT_EQ(DialogFilter(WritableKinds()),
            "*.bin|*.bin|*.xlsx|*.xlsx|*.conf|*.conf|*.txt|*.txt|All Files(*.*)|*.*||");
  EXPECT_EQ(DialogFilter({FileKind::XmlList, FileKind::IniList}),
            "*.xml|*.xml|*.ini|*.ini|All Files(*.*)|*.*||");
  EXPECT_EQ(DialogFilter({FileKind::ChannelScan}), "All Files(*.*)|*.*||");
}

}  // namespace
}  // namespace tavrenol
