#pragma once

#include "base/Fixed.h"
#include "base/ThreeDeePosition.h"
#include "cards/ThreeDeeTransform.h"
#include "cards/ThreeDeeTween.h"
#include "gui/EasingCurve.h"
#include "gui/InvisibleButton.h"
#include "platform/Point.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zvt {

enum class Refresh { Now, Later };
enum class Face { Up, Down };

// A flat object in the pseudo-3D world: its own placement (position), a polar placement around
// the world's centre (spin and radius) and the paint order among the world's members (depth
// key). It is a button that starts disabled, so a table may make its cards clickable. Tweens move its fields in 40 ms steps; when the last one ends, TWEEN_ENDED goes out on
// completionEvents() with this component as source.
class ThreeDeeComponent : public InvisibleButton {
public:
    // The rotation about y up to which a card counts as face up, and turns as face up.
    static constexpr Fixed kFaceUpBound = 1310;
    static constexpr Fixed kHalfTurn = 32768;
    static constexpr std::int32_t kTurnOverMs = 400;

    // Keys below the prefix: "ThreeDeeComponent.size" (or .Width, .Height, .Depth) and
    // "ThreeDeeComponent.position"; the size defaults to the component's pixel size.
    explicit ThreeDeeComponent(std::string_view prefix);
    ~ThreeDeeComponent() override;

    // The card speed factor of the options: tween durations are multiplied by it.
    static void setCardSpeed(float factor);
    static float cardSpeed();

    // Recomputes the world matrix and repaints.
    virtual void update();
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

    void setPosition(const ThreeDeePosition& position);
    void setPolar(Fixed spin, std::int32_t depthKey, Fixed radius);
    void setPreRotationTranslation(const FixedTriple& value);
    void setRotation(const FixedTriple& value);
    void setPostRotationTranslation(const FixedTriple& value);
    void setDepthKey(std::int32_t depthKey);
    const ThreeDeePosition& getPosition() const { return position_; }
    Fixed getSpin() const { return spin_; }
    std::int32_t getDepthKey() const { return depthKey_; }
    Fixed getRadius() const { return radius_; }
    Fixed getPostRotationX() const { return position_.postRotationTranslation.x; }
    Fixed getPostRotationY() const { return position_.postRotationTranslation.y; }
    Fixed getPostRotationZ() const { return position_.postRotationTranslation.z; }
    Fixed getWidth3D() const { return width3D_; }
    Fixed getHeight3D() const { return height3D_; }
    Fixed getDepth3D() const { return depth3D_; }

    void setViewMatrix(const ThreeDeeTransform& matrix, Refresh refresh);
    const ThreeDeeTransform& getViewMatrix() const { return viewMatrix_; }
    const ThreeDeeTransform& getWorldMatrix() const { return worldMatrix_; }
    void setScreenOffset(std::int32_t x, std::int32_t y, Refresh refresh);
    Point getScreenOffset() const { return screenOffset_; }
    void setAutoPlace(bool autoPlace) { autoPlace_ = autoPlace; }
    bool isAutoPlaced() const { return autoPlace_; }

    bool isFaceUp() const { return position_.rotation.y <= kFaceUpBound; }
    // False, starting nothing, when the card already shows that face.
    bool turnOver(Face face);

    // A tween to `value` (absolute) or by `change` (relative) over `durationMs`; it replaces a
    // tween of the same kind on the same field.
    void tweenTo(TweenTarget target, Fixed value, std::int32_t durationMs, EasingCurve curve);
    void tweenBy(TweenTarget target, Fixed change, std::int32_t durationMs, EasingCurve curve);
    bool hasTweens() const { return !absoluteTweens_.empty() || !relativeTweens_.empty(); }
    bool hasRelativeTweens() const { return !relativeTweens_.empty(); }

protected:
    void setSize3D(Fixed width, Fixed height, Fixed depth);

private:
    Fixed& field(TweenTarget target);
    void startTween(std::vector<ThreeDeeTween>& list, const ThreeDeeTween& tween);
    void advanceTweens();
    void orderChanged();

    Fixed width3D_ = 0;
    Fixed height3D_ = 0;
    Fixed depth3D_ = 0;
    ThreeDeePosition position_;
    Fixed spin_ = 0;
    std::int32_t depthKey_ = 0;
    Fixed radius_ = 0;
    Point screenOffset_;
    bool autoPlace_ = false;
    ThreeDeeTransform viewMatrix_ = ThreeDeeTransform::defaultView();
    ThreeDeeTransform worldMatrix_ = ThreeDeeTransform::identity();
    std::vector<ThreeDeeTween> absoluteTweens_;
    std::vector<ThreeDeeTween> relativeTweens_;
};

}  // namespace zvt
