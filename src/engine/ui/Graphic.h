#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Something an interface element draws: an image or a text. It needs a RectTransform on its
// object. raycastTarget elements catch touches (and so block those behind them).
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Adds this graphic's items to the list, in screen pixels.
    virtual void Fill(DrawList2D& list, const RectTransform& rectTransform) = 0;

    // A multiplier for the colour that a button sets while pressed or disabled.
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& tint() const { return tint_; }

  protected:
    // An item covering `area` (in the element's own space) in screen pixels, coloured by this
    // graphic's colour and tint and by a Gradient on the same object.
    DrawItem2D MakeItem(const RectTransform& rectTransform, const Rect& area) const;

  private:
    Color tint_ = Color::White();
};

}  // namespace engine
