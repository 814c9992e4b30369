#include "bench/HostFileGenerator.h"

#include <algorithm>
#include <random>

#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace bench {
namespace {

// Coordinates as the host writes them: drawing units with up to a dozen significant digits.
class Numbers {
 public:
  explicit Numbers(std::uint32_t seed) : rng_(seed) {}
  std::u16string Coord() {
    std::uniform_real_distribution<double> d(-50000.0, 50000.0);
    return util::FloatToText(d(rng_));
  }
  std::u16string Small() {
    std::uniform_int_distribution<int> d(1, 5000);
    return util::IntToText(d(rng_));
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  std::mt19937 rng_;
};

const char* const kJapaneseTexts[] = {"寸法線", "外部変形のテスト", "階段 (上り)",
                                      "ﾊﾝｶｸｶﾅ", "平面図 1/100",     "設備: 給水管 φ20"};

void AddHeader(std::vector<std::u16string>& out) {
  for (const char* s :
       {"hq", "hk 0", "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 1",
        "hzs 420 297", "hcw 2 2.5 3 4 5 6 7 8 9 10", "hch 2 2.5 3 4 5 6 7 8 9 10",
        "hcd 0 0 0.5 0.5 0.5 1 1 1 1 1",
        "hcc      1      1      2      2      3      3      4      4      5      5",
        "hn -21000 -14850 21000 14850", "lg0", "ly0", "lc2", "lt1", "lw0", "cn3",
        "cn\"$<ＭＳ ゴシック>", "#"}) {
    out.push_back(util::FromUtf8(s));
  }
}

}  // namespace

std::vector<std::u16string> GenerateHostFile(const HostFileMix& mix) {
  Numbers num(mix.seed);
  std::vector<std::u16string> out;
  out.reserve(static_cast<std::size_t>(mix.entities) * 12 / 10 + 32);
  AddHeader(out);
  // By default about 6 % of the entities are polyline segments (one polyline of 2 to 50 segments,
  // 26 on average, for every 400 entities). A given number of polylines is spread evenly over the
  // file, their length capped so that together they take at most about half of it.
  const int polylines = mix.polylines >= 0 ? mix.polylines : mix.entities / 400;
  const int maxSegments = polylines > 0 ? std::clamp(mix.entities / (2 * polylines), 2, 50) : 2;
  const int polyEvery = polylines > 0 ? mix.entities / (polylines + 1) : mix.entities + 1;
  int made = 0;
  int polyMade = 0;
  int sinceAttr = 0;
  const std::u16string sp = u" ";
  auto bare = [&] {
    out.push_back(num.Coord() + sp + num.Coord() + sp + num.Coord() + sp + num.Coord());
    ++made;
  };
  while (made < mix.entities) {
    if (++sinceAttr >= 4 + num.Pick(6)) {  // attribute changes every few entities
      sinceAttr = 0;
      switch (num.Pick(4)) {
        case 0:
          out.push_back(u"lc" + util::IntToText(1 + num.Pick(9)));
          break;
        case 1:
          out.push_back(u"lt" + util::IntToText(1 + num.Pick(9)));
          break;
        case 2:
          out.push_back(u"ly" + util::FromUtf8(std::string(1, "0123456789abcdef"[num.Pick(16)])));
          break;
        default:
          out.push_back(u"lw" + util::IntToText(num.Pick(3)));
          break;
      }
    }
    if (polyMade < polylines && made >= polyEvery * (polyMade + 1)) {
      ++polyMade;
      const int segs = std::min(2 + num.Pick(maxSegments - 1), std::max(2, mix.entities - made));
      out.push_back(u"pl");
      for (int s = 0; s < segs && made < mix.entities; ++s) bare();
      out.push_back(u"#");
      continue;
    }
    // The rest, in shares of the whole file with the default polylines: about 70 % bare lines,
    // 10 % texts, 5 % circles and arcs, 3 % dimensions, 4 % points and markers, 2 % solids.
    const int r = num.Pick(100);
    if (r < 75) {
      bare();
    } else if (r < 86) {
      out.push_back(u"cn" + util::IntToText(1 + num.Pick(10)));
      out.push_back(u"ch " + num.Coord() + sp + num.Coord() + u" 1 0 \"" +
                    util::FromUtf8(kJapaneseTexts[num.Pick(6)]));
      ++made;
    } else if (r < 89) {
      out.push_back(u"ci " + num.Coord() + sp + num.Coord() + sp + num.Small());
      ++made;
    } else if (r < 91) {
      out.push_back(u"ci " + num.Coord() + sp + num.Coord() + sp + num.Small() + u" 0 90 1 0");
      ++made;
    } else if (r < 94) {
      // A horizontal dimension: its line, then its value text just above it.
      const std::u16string x = num.Coord(), y = num.Coord(), x2 = num.Coord();
      out.push_back(u"msg");
      out.push_back(x + sp + y + sp + x2 + sp + y);
      out.push_back(u"cs " + x + sp + y + u" 1 0 \"" + num.Small());
      out.push_back(u"#");
      ++made;
    } else if (r < 97) {
      out.push_back(u"pt " + num.Coord() + sp + num.Coord() + u" 1 0 " +
                    util::IntToText(1 + num.Pick(11)));
      ++made;
    } else if (r < 98) {
      out.push_back(u"pt " + num.Coord() + sp + num.Coord());
      ++made;
    } else {
      out.push_back(u"lc10 " + util::IntToText(num.Pick(0x1000000)));
      out.push_back(u"sl " + num.Coord() + sp + num.Coord() + sp + num.Coord() + sp + num.Coord() +
                    sp + num.Coord() + sp + num.Coord() + sp + num.Coord() + sp + num.Coord());
      ++made;
    }
  }
  return out;
}

bool WriteHostFile(const std::u16string& path, const HostFileMix& mix, bool utf8) {
  return util::SaveTextFile(path, GenerateHostFile(mix), utf8);
}

}  // namespace bench
