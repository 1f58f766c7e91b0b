#pragma once

#include "zelkor/ZelAnimated.h"
#include "zelkor/ZelClickable.h"

class ZelLabel;

/// A push button that shows the frame of its status, and answers the pointer only while it and all its
/// ancestors are visible.
class ZelButton : public ZelClickable, public ZelAnimated {
public:
    /// Each is its own frame number; an animation of two frames has no look for OVER.
    enum Status { NORMAL = 1, OVER = 2, DOWN = 3 };

    /// What new buttons start with.
    static inline std::string defOverCursorAnim, defDownCursorAnim;
    static inline std::string defSoundClick, defSoundOver, defSoundOut;

    ZelButton();
    /// Shows that cached animation there.
    explicit ZelButton(std::string_view cacheKey, double atX = 0, double atY = 0);
    ~ZelButton() override;
    /// With a label that stays centred on it.
    static std::shared_ptr<ZelButton> makeButton(std::string_view cacheKey,
                                                 std::optional<std::string_view> text = {},
                                                 const std::shared_ptr<ZelLabel>& label = nullptr,
                                                 bool isScrolled = false);

    /// Names in the registry's sound manager; empty for silence.
    std::string soundClick = defSoundClick, soundOver = defSoundOver, soundOut = defSoundOut;
    bool useSystemCursor = true;  ///< Whether the pointer turns into a hand over it.
    /// The pointer is tested against this one: the first that was current in its life, destroyed or not.
    std::shared_ptr<ZelCamera> camera;
    std::shared_ptr<ZelLabel> label;
    ZelPoint labelOffset{0, 1};  ///< By which the label sinks while the button is pressed.
    Status status = NORMAL;

    void destroy() override;
    void update() override;

    /// The label's shift from the centre.
    ZelPoint& labelPosition() { return _labelPosition; }
    void setLabelPosition(ZelPoint position);
    double labelPositionX() const { return _labelPosition.x; }
    double labelPositionY() const { return _labelPosition.y; }
    void setLabelPositionX(double shift) { setLabelPosition({shift, _labelPosition.y}); }
    void setLabelPositionY(double shift) { setLabelPosition({_labelPosition.x, shift}); }

    /// Empty, and not to be set, without a label.
    std::string text() const;
    void setText(std::string_view text);
    bool selected() const { return _selected; }
    /// Only a toggle can be selected.
    void setSelected(bool selected);
    bool toggle() const { return _toggle; }
    void setToggle(bool toggle) { _toggle = toggle; }

protected:
    virtual void updateButton();
    virtual void updateVisualStatus();
    virtual void updateLabel();
    /// Whether the pointer can reach it now.
    virtual bool getVisibility() const;

    void onMouseOver() override;
    void onMouseOut() override;
    void endPress() override;

    void switchFrame(double frame) override;
    void calcFrame(int index) override { showFrame(*animation(), index); }
    void resetHelpers() override;
    std::string missingAnimationMessage(const std::string& key) const override;

private:
    void showHand(bool shown);

    ZelPoint _labelPosition;
    bool _selected = false;
    bool _toggle = false;
    bool _iChangeCursor = false;
};
