#pragma once
// The numbers the host's exchange file and the entity store agree on: entity type codes, the
// sizes of the layer and text-type tables, the free solid colour, the attribute bits and the
// ranges of the state values (width, colour value, base point).

namespace exchange {

/// Entity type codes: TJwwEntNo::yn, the arrival order's record of which array an entity is in.
/// The values are fixed by the store's public layout; callers compare yn with Code(...).
enum class EntityType : int {
  Line = 1,       ///< EntLine
  Circle = 2,     ///< EntCirc
  Arc = 3,        ///< EntArc
  Text = 4,       ///< EntText
  Point = 5,      ///< EntPnt
  Mark = 6,       ///< EntMark
  Dimension = 7,  ///< EntDim
  Block = 8,      ///< EntBlk
  Solid2 = 9,     ///< EntSld2
  Solid3 = 10,    ///< EntSld3
  Solid4 = 11,    ///< EntSld4
  SolidC = 12,    ///< EntSldC, circular solid
  SolidE = 13,    ///< EntSldE, circular solid of the second form
  SolidO = 14,    ///< EntSldO, annular solid
  SolidG = 15,    ///< EntSldG, annular solid of the second form
};

/// The code as the arrival order stores it.
constexpr int Code(EntityType type) { return static_cast<int>(type); }

/// A line of the exchange file holds at most this many fields; further ones are dropped.
constexpr int kMaxLineFields = 400;

/// Layer groups 0 to 15, each of layers 0 to 15; a layer's table index is group * 16 + layer.
constexpr int kLayerGroupCount = 16;
constexpr int kLayersPerGroup = 16;
constexpr int kLayerCount = kLayerGroupCount * kLayersPerGroup;

/// Whether v names a layer group, or a layer within its group.
constexpr bool IsLayerNumber(int v) { return v >= 0 && v < kLayersPerGroup; }

/// Predefined text types 1 to 10; 0 is the free type with sizes of its own.
constexpr int kTextTypeCount = 10;

/// Whether v is one of the predefined text types.
constexpr bool IsPredefinedTextType(int v) { return v >= 1 && v <= kTextTypeCount; }

/// Text kinds: TJwwEntText::no and the first argument of S_Text / A_Text, named after the tag of
/// the record that carries them ("ch" is the plain text; any number outside 0 to 9 writes "ch").
enum class TextTag : int { Ch = 0, Cv, Cs, Cr, Co, Cp, Ct, Ck, Cz, C2 };

/// The number the operations and the records take.
constexpr int Code(TextTag kind) { return static_cast<int>(kind); }

/// The tag of each text kind, by its code.
inline constexpr const char16_t* kTextKindTags[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                    u"cp", u"ct", u"ck", u"cz", u"c2"};
constexpr int kTextKindCount = Code(TextTag::C2) + 1;
static_assert(sizeof kTextKindTags / sizeof kTextKindTags[0] == kTextKindCount,
              "one tag for each text kind, in the order of TextTag");
/// A dimension's value text is always of this kind ("cs").
constexpr int kDimensionTextKind = Code(TextTag::Cs);

/// A text kind as written and stored: one of TextTag's, any other number the plain text.
constexpr int KnownTextKind(int no) {
  return (no >= 0 && no < kTextKindCount) ? no : Code(TextTag::Ch);
}

/// The host's colour number of the free solid colour, whose value travels on the same line.
constexpr int kSolidColor = 10;

/// Bits of the attribute flags "z1" to "z5".
constexpr int kAttr1 = 1, kAttr2 = 2, kAttr3 = 4, kAttr4 = 8, kAttr5 = 16;

/// Widths beyond this are not a width the host knows.
constexpr int kMaxWidth = 30000;
/// The width value meaning "the width in force when the tool started".
constexpr int kCurrentWidth = -1;
/// Largest solid colour value: 8 bits each of red, green and blue.
constexpr int kMaxColorValue = 0xFFFFFF;
constexpr int kMaxComponent = 255;
/// Base points 0 (lower left) to 8 (upper right).
constexpr int kMaxBasePoint = 8;

/// The host's marker codes: -7 to -1 the plain markers, 1 to 11 the arrows and end marks.
constexpr int kMinMarkCode = -7;
constexpr int kMaxMarkCode = 11;
/// What an unknown marker code becomes: the dot.
constexpr int kFallbackMarkCode = -3;

/// A marker code the host draws: cod itself, or the dot for one it does not know.
constexpr int KnownMarkCode(int cod) {
  return (cod < kMinMarkCode || cod > kMaxMarkCode) ? kFallbackMarkCode : cod;
}

/// Kind codes the host takes for the circular solids ("sc"); the second form ("se") takes only
/// 0 and 100.
constexpr bool IsSolidCCode(int cod) { return cod == 0 || cod == 5 || cod == 100 || cod == -1; }
constexpr bool IsSolidDCode(int cod) { return cod == 0 || cod == 100; }

}  // namespace exchange
