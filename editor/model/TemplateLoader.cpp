/*
 * Loads a template XML document, read from a file or from memory, into a DataDefinition. tinyxml2
 * parses it and the root element's name is checked. A recursive walk then turns named elements
 * into outline nodes and collects those marked custom="Yes" as root tables, and each root's chain
 * of table elements is read with its fields. beforeChange runs before the definition is touched.
 * Any failure after that point reports changed, and every failure carries a translated message
 * and, for parse errors, a cause.
 */
#include "model/TemplateLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

std::string NameAttribute(const XMLElement& e) {
  const char* v = e.Attribute("name");
  return v ? std::string(v) : std::string();
}

// An element's text: its non-empty "name", else its first attribute's value,
// else its tag name.
std::string ElementText(const XMLElement& e) {
  std::string name = NameAttribute(e);
  if (!name.empty()) return name;
  // Reached when "name" is missing or empty; the first attribute may itself be "name" only if it
  // is empty, giving an empty text.
  if (const XMLAttribute* first = e.FirstAttribute()) return first->Value() ? first->Value() : "";
  return e.Name() ? e.Name() : "";
}

// Parses like a lenient strtoul in base 16: skip leading whitespace, take an optional sign and an
// optional 0x, then read hex digits up to the first other character. Example: "-0x10" gives 16,
// negated to 0xFFFFFFF0 in 32 bits. Values wider than 32 but within 64 bits keep only their low 32
// bits.
std::uint32_t ReadHex32(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() &&
         (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f' || s[i] == '\v'))
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) i += 2;
  std::uint64_t v = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    unsigned d;
    if (c >= '0' && c <= '9')
      d = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<unsigned>(c - 'A' + 10);
    else
      break;
    // A non-zero top nibble means the next four-bit shift would push digits past 64 bits, so the
    // result saturates instead.
    if (v >> 60) overflow = true;
    v = (v << 4) | d;
  }
  if (overflow) return 0xFFFFFFFFu;
  if (negative) v = ~v + 1;
  return static_cast<std::uint32_t>(v);
}

struct DefinitionTokens {
  TableDefinition table;
  std::string maxImageSizeText;
};

// Needs at least eight colons. Tokens 1 to 8 are the texts ending at each colon, the text after
// the eighth is the image stamp, and after an optional ninth colon comes the maximum image size
// text. Example: "A:10:0:s:0:1:1:1:5" gives name A, maxRecords 10, and so on, then stamp 5 and
// size "0x200000".
bool SplitDefinition(const std::string& s, DefinitionTokens& out) {
  std::size_t colons[9];
  std::size_t from = 0;
  for (int k = 0; k < 8; ++k) {
    const std::size_t c = s.find(':', from);
    if (c == std::string::npos) return false;
    // The texts after the first and the second colon must not be empty.
    if (k < 2 && c + 1 >= s.size()) return false;
    colons[k] = c;
    from = c + 1;
  }
  const std::size_t ninth = s.find(':', from);
  // Token k runs from just after colon k-1 (or the string start for k = 1) up to colon k, stored
  // as colons[k-1].
  const auto token = [&](int k) {  // tokens 1..8
    const std::size_t begin = k == 1 ? 0 : colons[k - 2] + 1;
    return s.substr(begin, colons[k - 1] - begin);
  };
  TableDefinition& t = out.table;
  t.name = token(1);
  t.maxRecords = ReadInt32(token(2));
  t.parentLinkField = ReadInt32(token(3));
  t.storageName = token(4);
  t.compress = ReadInt32(token(5));
  t.maxTables = ReadInt32(token(6));
  t.maxViews = ReadInt32(token(7));
  t.maxStorages = ReadInt32(token(8));
  const std::size_t stampBegin = colons[7] + 1;
  // Without a ninth colon the stamp runs to the end and the default size text is used.
  if (ninth == std::string::npos) {
    t.imageStamp = ReadInt32(std::string_view(s).substr(stampBegin));
    out.maxImageSizeText = "0x200000";
  } else {
    t.imageStamp = ReadInt32(std::string_view(s).substr(stampBegin, ninth - stampBegin));
    out.maxImageSizeText = s.substr(ninth + 1);
  }
  return true;
}

// The optional attributes "role", "unit" and "xmlName" of a field element. A
// template that names no role, or one this editor does not know, loads as
// before.
void ReadRole(const XMLElement& fieldElement, FieldDefinition& f) {
  if (const char* role = fieldElement.Attribute("role")) f.role = FieldRoleFromName(role);
  if (const char* xmlName = fieldElement.Attribute("xmlName")) f.xmlName = xmlName;
  // Any other unit text leaves unitHz as it was.
  if (const char* unit = fieldElement.Attribute("unit")) {
    if (EqualsIgnoringCase(unit, "Hz"))
      f.unitHz = 1;
    else if (EqualsIgnoringCase(unit, "kHz"))
      f.unitHz = 1000;
    else if (EqualsIgnoringCase(unit, "MHz"))
      f.unitHz = 1000000;
  }
}

// The field's name is its own element text. Its child elements, in order, give type, size, bits,
// display, unique, XML attribute index, ini token index, sheet column and default text, and every
// later child is an option. Numbers are read from each child's ElementText, so from its name or
// first attribute.
FieldDefinition ReadField(const XMLElement& fieldElement) {
  FieldDefinition f;
  f.name = ElementText(fieldElement);
  ReadRole(fieldElement, f);
  int index = 1;
  for (const XMLElement* p = fieldElement.FirstChildElement(); p; p = p->NextSiblingElement(), ++index) {
    const std::string v = ElementText(*p);
    switch (index) {
      case 1:
        f.type = ReadInt32(v);
        break;
      case 2:
        f.size = ReadInt32(v);
        break;
      case 3:
        f.bits = ReadInt32(v);
        break;
      case 4:
        f.display = ReadInt32(v);
        break;
      case 5:
        f.unique = ReadInt32(v);
        break;
      case 6:
        f.xmlAttributeIndex = ReadInt32(v);
        break;
      case 7:
        f.iniTokenIndex = ReadInt32(v);
        break;
      case 8:
        f.sheetColumn = ReadInt32(v);
        break;
      case 9:
        f.defaultText = v;
        break;
      default:
        // Stop collecting early: a 65th option rejects the template anyway.
        if (f.options.size() > static_cast<std::size_t>(kMaxOptions)) return f;
        f.options.push_back(v);
    }
  }
  return f;
}

// Reads the chain that starts at table element e; the first table gets the
// next free index. Returns false when any table of the chain is malformed or
// a limit is exceeded.
bool ReadChain(const XMLElement* e, DataDefinition& def) {
  // Each table element holds its definition element first and, optionally, one more element: the
  // next table of the chain. Only the chain's first table is marked root.
  bool root = true;
  while (e) {
    const XMLElement* definition = e->FirstChildElement();
    if (!definition) return false;
    const XMLElement* child = definition->NextSiblingElement();
    // A third child element makes the table malformed.
    if (child && child->NextSiblingElement()) return false;
    const std::string text = ElementText(*definition);
    if (text.empty()) return false;
    DefinitionTokens tokens;
    if (!SplitDefinition(text, tokens)) return false;
    tokens.table.isRoot = root ? 1 : 0;
    const int t = def.addTable(tokens.table);
    if (t < 0) return false;
    // Only the definition's very first table sets maxImageSize; the size token of every later
    // table is ignored.
    if (t == 0) def.maxImageSize = ReadHex32(tokens.maxImageSizeText);
    for (const XMLElement* f = definition->FirstChildElement(); f; f = f->NextSiblingElement())
      if (!def.addField(t, ReadField(*f))) return false;
    if (!def.finishTable(t)) return false;
    // The link to t + 1 is set before the child element is read on the next pass.
    if (child) def.tables[static_cast<std::size_t>(t)].childTable = t + 1;
    e = child;
    root = false;
  }
  return true;
}

// Elements without a name add no node, and their children hang under the nearest named ancestor.
// Custom roots are collected in document order together with their element, whose table chain is
// read afterwards.
struct Walk {
  DataDefinition& def;
  std::vector<std::pair<OutlineNode*, const XMLElement*>> roots;

  void visit(const XMLElement& e, OutlineNode* parent) {
    OutlineNode* here = parent;
    const std::string name = NameAttribute(e);
    if (!name.empty()) {
      here = def.addOutlineNode(parent, name);
      const char* custom = e.Attribute("custom");
      if (custom && EqualsIgnoringCase(custom, "Yes")) roots.emplace_back(here, &e);
    }
    for (const XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) visit(*c, here);
  }
};

// changed tells the caller whether the definition was already altered when the load failed.
TemplateLoadResult Fail(const char* message, bool changed) {
  TemplateLoadResult r;
  r.message = Translated("Model", message);
  r.changed = changed;
  return r;
}

// The system's reason why the file at path cannot be read.
std::string FileCause(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO or a device from waiting.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  // Opening a directory read-only succeeds, so a directory is turned into EISDIR here.
  const int why = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  ::close(fd);
  if (why != 0) return std::strerror(why);
  // The file opens and nothing in the system names a reason, so a generic text is used.
  return S_ISREG(st.st_mode) ? TR_TEXT("Model", "the file cannot be read")
                             : TR_TEXT("Model", "it is not a regular file");
}

// Where and how the XML goes wrong, in words.
std::string ParseCause(const XMLDocument& doc) {
  const char* what = nullptr;
  switch (doc.ErrorID()) {
    case tinyxml2::XML_ERROR_EMPTY_DOCUMENT:
      // An empty document has no line worth naming.
      return TR_TEXT("Model", "the file holds no XML");
    case tinyxml2::XML_ERROR_MISMATCHED_ELEMENT:
      what = TR_TEXT("Model", "an element is not closed by its own end tag");
      break;
    case tinyxml2::XML_ERROR_PARSING_ELEMENT:
      what = TR_TEXT("Model", "an element cannot be read");
      break;
    case tinyxml2::XML_ERROR_PARSING_ATTRIBUTE:
      what = TR_TEXT("Model", "an attribute cannot be read");
      break;
    case tinyxml2::XML_ERROR_PARSING_TEXT:
      what = TR_TEXT("Model", "text cannot be read");
      break;
    case tinyxml2::XML_ERROR_PARSING_CDATA:
      what = TR_TEXT("Model", "a CDATA section cannot be read");
      break;
    case tinyxml2::XML_ERROR_PARSING_COMMENT:
      what = TR_TEXT("Model", "a comment cannot be read");
      break;
    case tinyxml2::XML_ERROR_PARSING_DECLARATION:
      what = TR_TEXT("Model", "a declaration cannot be read");
      break;
    case tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED:
      what = TR_TEXT("Model", "elements are nested too deeply");
      break;
    default:
      what = TR_TEXT("Model", "the XML is not well-formed");
      break;
  }
  return FillText(TR_TEXT("Model", "line %1: %2"), {std::to_string(doc.ErrorLineNum()), what});
}

TemplateLoadResult LoadDocument(XMLDocument& doc, tinyxml2::XMLError parsed, DataDefinition& def,
                                const std::function<void()>& beforeChange,
                                const std::string* path = nullptr) {
  if (parsed != tinyxml2::XML_SUCCESS) {
    TemplateLoadResult r = Fail(kMsgTemplateOpenFailed, false);
    const bool fileError = parsed == tinyxml2::XML_ERROR_FILE_NOT_FOUND ||
                           parsed == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED ||
                           parsed == tinyxml2::XML_ERROR_FILE_READ_ERROR;
    // Only LoadFile reports file errors with a path to probe; other errors are described by their
    // place in the XML.
    r.cause = fileError && path ? FileCause(*path) : ParseCause(doc);
    return r;
  }
  const XMLElement* root = doc.RootElement();
  if (!root) return Fail(kMsgTemplateReadFailed, false);
  // The root tag is compared ignoring case and needs a child element. These checks come before
  // beforeChange, so failing here leaves the definition untouched.
  if (!EqualsIgnoringCase(root->Name() ? root->Name() : "", "tavrenoldatadef") || !root->FirstChildElement())
    return Fail(kMsgTemplateInvalid, false);

  // A RecordTree on this definition must be detached here, before the outline is cleared.
  if (beforeChange) beforeChange();
  def.clearOutline();

  Walk walk{def, {}};
  for (const XMLElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
    walk.visit(*c, nullptr);

  // Without a custom root the tables are cleared but the outline just built stays.
  if (walk.roots.empty()) {
    def.clearTables();
    return Fail(kMsgTemplateReadFailed, true);
  }

  def.clearTables();
  // More roots than kMaxRootTables fail before any chain is read.
  bool ok = walk.roots.size() <= static_cast<std::size_t>(kMaxRootTables);
  for (std::size_t i = 0; ok && i < walk.roots.size(); ++i) {
    OutlineNode* node = walk.roots[i].first;
    // A root points at the table count as it stands before its chain is read. Example: a first
    // chain of three tables gives 0, 1 and 2, and the second root gets 3.
    node->rootTable = def.tableCount;
    def.rootTables.push_back({node, def.tableCount});
    ok = ReadChain(walk.roots[i].second, def);
  }
  if (!ok) {
    // Any chain failure clears the whole definition, outline included.
    def.clear();
    return Fail(kMsgTemplateTransformFailed, true);
  }
  TemplateLoadResult r;
  r.ok = true;
  r.changed = true;
  return r;
}

}  // namespace

TemplateLoadResult LoadTemplate(const std::string& path, DataDefinition& definition,
                                const std::function<void()>& beforeChange) {
  XMLDocument doc;
  const tinyxml2::XMLError parsed = doc.LoadFile(path.c_str());
  return LoadDocument(doc, parsed, definition, beforeChange, &path);
}

TemplateLoadResult LoadTemplateFromMemory(const char* data, std::size_t size, DataDefinition& definition,
                                          const std::function<void()>& beforeChange) {
  XMLDocument doc;
  const tinyxml2::XMLError parsed = doc.Parse(data, size);
  return LoadDocument(doc, parsed, definition, beforeChange);
}

// Drops folders, split by either slash, and everything from the first dot. Example:
// "/t/radio.v2.xml" gives "radio".
std::string TemplateDisplayName(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace tavrenol
