#include "exchange/xml/CrowdedTags.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "exchange/xml/XmlCharacters.h"

namespace tavrenol {
namespace {

using xml_characters::Is;
using xml_characters::kName;
using xml_characters::kNameStart;
using xml_characters::kWhite;
using xml_characters::LocalName;

struct Attribute {
  std::string_view name;
  std::string_view whole;  // name="value"
};

class Trimmer {
 public:
  Trimmer(std::string_view xml, const KeptAttributes& keep, std::string& out)
      : xml_(xml.substr(0, xml.find('\0'))),
        all_(xml),
        keep_(keep),
        limit_(std::max(kCrowdedTagAttributes, keep.positions)),
        out_(out) {}

  CrowdedTags run() {
    std::size_t pos = 0;
    while (true) {
      const std::size_t lt = xml_.find('<', pos);
      if (lt == std::string_view::npos) break;
      // Checked a byte at a time: most '<' start an element.
      const char next = lt + 1 < xml_.size() ? xml_[lt + 1] : '\0';
      std::size_t end = std::string_view::npos;
      if (next == '?') {
        end = Past(lt + 2, "?>");
      } else if (next == '!') {
        const std::string_view rest = xml_.substr(lt);
        if (rest.starts_with("<!--"))
          end = Past(lt + 4, "-->");
        else if (rest.starts_with("<![CDATA["))
          end = Past(lt + 9, "]]>");
        else
          end = Past(lt + 2, ">");
      } else {
        const Tag t = tag(lt);
        if (t == Tag::Refused) return CrowdedTags::Refused;
        if (t == Tag::Stop) break;
        end = tagEnd_;
      }
      if (end == std::string_view::npos) break;
      pos = end;
    }
    if (copied_ == 0) return CrowdedTags::None;
    out_.append(all_.substr(copied_));
    return CrowdedTags::Trimmed;
  }

 private:
  enum class Tag { Read, Stop, Refused };

  std::size_t Past(std::size_t from, std::string_view terminator) const {
    const std::size_t at = xml_.find(terminator, from);
    return at == std::string_view::npos ? at : at + terminator.size();
  }

  void skipWhite(std::size_t& p) const {
    while (p < xml_.size() && Is(xml_[p], kWhite)) ++p;
  }

  // A name at p, empty when none starts there.
  std::string_view name(std::size_t& p) const {
    const std::size_t begin = p;
    if (p < xml_.size() && Is(xml_[p], kNameStart))
      while (p < xml_.size() && Is(xml_[p], kName)) ++p;
    return xml_.substr(begin, p - begin);
  }

  // The tag whose '<' is at lt: an element's start or end tag, both of which
  // tinyxml2 reads attributes in.
  Tag tag(std::size_t lt) {
    std::size_t p = lt + 1;
    skipWhite(p);
    if (p < xml_.size() && xml_[p] == '/') ++p;
    if (name(p).empty()) return Tag::Stop;
    const std::size_t nameEnd = p;
    attributes_.clear();
    while (true) {
      skipWhite(p);
      if (p >= xml_.size()) return malformed();
      if (xml_[p] == '>' || (xml_[p] == '/' && p + 1 < xml_.size() && xml_[p + 1] == '>')) break;
      const std::size_t begin = p;
      const std::string_view attribute = name(p);
      if (attribute.empty()) return malformed();
      skipWhite(p);
      if (p >= xml_.size() || xml_[p] != '=') return malformed();
      ++p;
      skipWhite(p);
      if (p >= xml_.size() || (xml_[p] != '"' && xml_[p] != '\'')) return malformed();
      const std::size_t close = xml_.find(xml_[p], p + 1);
      if (close == std::string_view::npos) return malformed();
      p = close + 1;
      attributes_.push_back({attribute, xml_.substr(begin, p - begin)});
    }
    tagEnd_ = p + (xml_[p] == '>' ? 1 : 2);
    if (attributes_.size() <= limit_) return Tag::Read;
    // tinyxml2 refuses a repeated name, compared byte for byte.
    // Sorted by a hash first, so that names are compared only where two
    // hashes agree.
    names_.clear();
    for (const Attribute& a : attributes_) names_.emplace_back(std::hash<std::string_view>()(a.name), a.name);
    std::sort(names_.begin(), names_.end());
    if (std::adjacent_find(names_.begin(), names_.end()) != names_.end()) return Tag::Refused;
    if (copied_ == 0) out_.clear();
    out_.append(all_.substr(copied_, nameEnd - copied_));
    seen_.assign(keep_.names.size(), false);
    for (std::size_t i = 0; i < attributes_.size(); ++i)
      if (i < keep_.positions || isFirstWanted(attributes_[i].name)) {
        out_ += ' ';
        out_.append(attributes_[i].whole);
      }
    out_.append(xml_.substr(p, tagEnd_ - p));
    copied_ = tagEnd_;
    return Tag::Read;
  }

  // True for the first attribute of the tag with one of the kept names.
  bool isFirstWanted(std::string_view attribute) {
    const std::string_view local = LocalName(attribute);
    const auto at = std::find(keep_.names.begin(), keep_.names.end(), local);
    if (at == keep_.names.end()) return false;
    const auto index = static_cast<std::size_t>(at - keep_.names.begin());
    if (seen_[index]) return false;
    seen_[index] = true;
    return true;
  }

  // Past the first attributes tinyxml2 would have compared too many names
  // before it found the fault; before them, it finds it cheaply itself.
  Tag malformed() const { return attributes_.size() > limit_ ? Tag::Refused : Tag::Stop; }

  const std::string_view xml_;
  const std::string_view all_;
  const KeptAttributes& keep_;
  const std::size_t limit_;
  std::string& out_;
  std::vector<Attribute> attributes_;
  std::vector<std::pair<std::size_t, std::string_view>> names_;
  std::vector<bool> seen_;
  std::size_t tagEnd_ = 0;
  std::size_t copied_ = 0;  // how much of xml is in out; 0 until a tag is trimmed
};

}  // namespace

CrowdedTags TrimCrowdedTags(std::string_view xml, const KeptAttributes& keep, std::string& out) {
  return Trimmer(xml, keep, out).run();
}

}  // namespace tavrenol
