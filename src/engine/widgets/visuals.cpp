/*
 * Ties what templates write for images and labels to their C++ values: the Read functions turn
 * words into enumerators, and the descriptions list the fields by name. Those names must match
 * what the template keys make by putting an underscore before each written word.
 */
#include "engine/widgets/visuals.h"

#include "engine/describe.h"

namespace tt {

void Read(const Value& value, FillFrom& out) {
  using enum FillFrom;
  out = value.OneOf<FillFrom>({{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"clock", Clock}});
}

void Read(const Value& value, ImageFit& out) {
  using enum ImageFit;
  out = value.OneOf<ImageFit>({{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}});
}

void Read(const Value& value, Typeface& out) {
  out = value.OneOf<Typeface>({{"display", Typeface::Display}, {"body", Typeface::Body}});
}

TT_DESCRIBE(Visual) { TT_FIELD(_color); }

// _feed is not listed, since it is a live texture that code hands over through SetFeed.
TT_DESCRIBE(Image) {
  TT_FIELD(_picture);
  TT_FIELD(_fill);
  TT_FIELD(_from);
  TT_FIELD(_fit);
  TT_FIELD(_corner);
  TT_FIELD(_grey);
}

TT_DESCRIBE(Label) {
  TT_FIELD(_text);
  TT_FIELD(_font);
  TT_FIELD(_size);
  TT_FIELD(_minSize);
  TT_FIELD(_align);
  TT_FIELD(_wrap);
  TT_FIELD(_outline);
  TT_FIELD(_shadow);
  TT_FIELD(_emphasis);
}

}  // namespace tt
