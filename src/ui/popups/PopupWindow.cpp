/*
 * Shows one configuration at a time in a panel whose height follows its message. show() stores the
 * configuration, fills the labels, links and buttons, clears the previous actions and lays
 * everything out, so setButtonCallback() has to be called after show(). A click or an answering
 * key ends in answer(), which hides the window and runs the action. The layout reads the stored
 * configuration and the captions, so both must be set before resized() runs.
 */
#include "ui/popups/PopupWindow.h"

#include "ui/look/ThemeColours.h"
#include "ui/popups/OverlayKeys.h"

namespace chord_velvane::ui::simple
{

namespace
{
    constexpr int maxItems = 2;

    int textWidth (const juce::Font& font, const juce::String& text)
    {
        // Rounds up, since a box a fraction of a pixel too narrow could cut the text.
        return static_cast<int> (std::ceil (font.getStringWidthFloat (text)));
    }
} // namespace

PopupWindow::PopupWindow()
{
    setName ("PopupWindow");
    setWantsKeyboardFocus (true);
    for (auto* label : { &titleLabel, &messageLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setBorderSize ({});
        // A minimum scale of 1 stops JUCE from squeezing the glyphs to fit the box.
        label->setMinimumHorizontalScale (1.0f);
        label->setColour (juce::Label::textColourId, themeColour (colours::popup::text));
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

    // Links and buttons start hidden; show() reveals those the configuration uses.
    for (auto& link : links)
        addChildComponent (link);

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i].setLookAndFeel (&look);
        buttons[i].onClick = [this, i]
        { answer (i); };
        addChildComponent (buttons[i]);
    }
}

PopupWindow::~PopupWindow()
{
    // The look is a member that the buttons do not own, so they let go of it first.
    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void PopupWindow::show (const PopupConfig& newConfig)
{
    config = newConfig;
    titleLabel.setText (config.title, juce::dontSendNotification);
    messageLabel.setText (config.message, juce::dontSendNotification);

    for (size_t i = 0; i < links.size(); ++i)
    {
        // Slots beyond the list are hidden, and list entries beyond the last slot are ignored.
        const bool used = i < config.links.size();
        if (used)
        {
            links[i].setButtonText (config.links[i].first);
            links[i].setURL (config.links[i].second);
        }
        links[i].setVisible (used);
    }

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const bool used = static_cast<int> (i) < config.buttons.size();
        // Clearing an unused caption keeps setButtonCallback() from matching text left by an
        // earlier popup.
        buttons[i].setButtonText (used ? config.buttons[static_cast<int> (i)] : juce::String());
        buttons[i].setVisible (used);
    }

    // Otherwise an "OK" could run the action of the previous popup.
    resetButtonActions();
    // Called directly because a new message changes the layout even when the component's size,
    // which triggers JUCE's own call, stays the same.
    resized();
    repaint();
    setVisible (true);
    toFront (false);
}

void PopupWindow::answer (size_t buttonIndex)
{
    // Hiding comes first so that an action can show a follow-up popup and leave it open. The
    // action is copied out because that show() clears the array while the function is still
    // running.
    setVisible (false);
    if (auto action = actions[buttonIndex])
        action();
}

bool PopupWindow::keyPressed (const juce::KeyPress& key)
{
    // Counts the buttons really on screen: three captions still give 2.
    const auto used = static_cast<size_t> (juce::jlimit (0, maxItems, config.buttons.size()));
    const auto press = [this, used] (size_t index)
    {
        if (used == 0)
            setVisible (false);
        else
            answer (juce::jmin (index, used - 1));
    };
    // Return takes the first button and Escape the last. With no buttons, used - 1 wraps to a huge
    // value, but `press` tests for zero first and just closes.
    return answerOverlayKey (key, [&]
                             { press (0); },
                             [&]
                             { press (used - 1); });
}

void PopupWindow::visibilityChanged()
{
    if (isVisible())
        takeFocusWhenShown (*this);
}

void PopupWindow::resetButtonActions()
{
    for (auto& action : actions)
        action = nullptr;
}

void PopupWindow::setButtonCallback (const juce::String& label, std::function<void()> action)
{
    // The first matching caption wins; a label that matches none leaves the index at 0, the first
    // button.
    size_t index = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (buttons[i].getButtonText() == label)
        {
            index = i;
            break;
        }
    }
    actions[index] = std::move (action);
}

int PopupWindow::measureMessageHeight() const
{
    // Lays the message out with the label's font and width, so the height includes the wrapped
    // lines.
    juce::AttributedString text;
    text.append (config.message, scaler.font (16.0f));
    text.setJustification (juce::Justification::left);
    text.setWordWrap (juce::AttributedString::byWord);

    juce::TextLayout layout;
    layout.createLayout (text, static_cast<float> (scaler.scale (500)));
    return static_cast<int> (std::ceil (layout.getHeight()));
}

void PopupWindow::resized()
{
    const auto s = [this] (int designValue)
    { return scaler.scale (designValue); };
    const int width = s (500);
    const int messageHeight = measureMessageHeight();
    // The 206 units are 20 + 25 + 20 around the title and 85 + 36 + 20 below the message. At scale
    // 1, a 40-pixel message gives a height of 246 and a top of (800 - 246) / 2 = 277.
    const int height = s (206) + messageHeight;
    panel = { (s (1024) - width) / 2, (s (800) - height) / 2, width, height };

    const auto titleFont = scaler.font (20.0f);
    const int titleWidth = textWidth (titleFont, config.title);
    titleLabel.setFont (titleFont);
    titleLabel.setBounds (panel.getX() + (width - titleWidth) / 2, panel.getY() + s (20), titleWidth, s (25));

    messageLabel.setFont (scaler.font (16.0f));
    messageLabel.setBounds (panel.getX(), titleLabel.getBottom() + s (20), width, messageHeight);

    // Two links take up 20..65 below the message, leaving 20 units before the buttons at 85. The
    // space stays reserved when there are no links.
    layOutLinks (messageLabel.getBottom() + s (20));
    layOutButtons (messageLabel.getBottom() + s (85));
}

void PopupWindow::layOutLinks (int top)
{
    const auto font = scaler.font (16.0f, juce::Font::underlined);
    for (size_t i = 0; i < links.size(); ++i)
    {
        auto& link = links[i];
        link.setLinkFont (font);
        const int width = textWidth (font, link.getButtonText()) + scaler.scale (20);
        const int y = top + (i == 0 ? 0 : scaler.scale (25));
        link.setBounds (panel.getCentreX() - width / 2, y, width, scaler.scale (20));
    }
}

void PopupWindow::layOutButtons (int top)
{
    const int used = juce::jmin (maxItems, config.buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        auto& button = buttons[i];
        // The look chooses the font for a button height, so this must be the height used in
        // setBounds() below.
        const auto font = look.getTextButtonFont (button, scaler.scale (36));
        const int width = textWidth (font, button.getButtonText()) + scaler.scale (20);
        // A lone button is centred; two sit at one and three quarters of the width, so a 500-wide
        // panel starting at 262 has them centred on 387 and 637.
        const int centreX = used < 2 ? panel.getCentreX() : panel.getX() + panel.getWidth() * (i == 0 ? 1 : 3) / 4;
        button.setBounds (centreX - width / 2, top, width, scaler.scale (36));
    }
}

juce::Rectangle<int> PopupWindow::getIconBounds() const
{
    const int side = scaler.scale (30);
    // The icon's right edge touches the title's left edge, so it moves with the title's width.
    return { titleLabel.getX() - side, titleLabel.getBounds().getCentreY() - side / 2, side, side };
}

void PopupWindow::paint (juce::Graphics& g)
{
    const auto bounds = panel.toFloat();
    const auto corner = scaler.scaleFloat (4.0f);
    const auto thickness = scaler.scaleFloat (1.0f);

    g.setColour (themeColour (colours::popup::panel));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (themeColour (colours::popup::panelOutline));
    // A stroke is centred on its outline, so insetting by half the thickness keeps it within the
    // panel.
    g.drawRoundedRectangle (bounds.reduced (thickness / 2.0f), corner - thickness, thickness);

    paintIcon (g);
}

void PopupWindow::paintIcon (juce::Graphics& g) const
{
    // Depends on the three drawable icons having consecutive values; noIcon and values out of
    // range draw nothing.
    if (config.icon < PopupConfig::warning || config.icon > PopupConfig::question)
        return;

    const auto square = getIconBounds().toFloat();
    juce::Path shape;
    if (config.icon == PopupConfig::warning)
    {
        juce::Path triangle;
        triangle.addTriangle (square.getCentreX(), square.getY(), square.getRight(), square.getBottom(), square.getX(), square.getBottom());
        shape = triangle.createPathWithRoundedCorners (scaler.scaleFloat (5.0f));
    }
    else
    {
        shape.addEllipse (square);
    }

    const auto* glyph = config.icon == PopupConfig::warning ? "!" : (config.icon == PopupConfig::information ? "i" : "?");
    juce::GlyphArrangement glyphs;
    // The embedded bold Inter: the platform's default font may be missing, which left a blank
    // disc where the "?" belongs.
    const auto glyphFont = LayoutScaler::fontOfHeight (square.getHeight() * 0.9f / 1.5f, juce::Font::bold);
    // A 30-pixel square gives a font height of 30 * 0.9 / 1.5 = 18.
    glyphs.addFittedText (glyphFont, glyph, square.getX(), square.getY(), square.getWidth(), square.getHeight(), juce::Justification::centred, 1);
    // The glyph joins the same path as the disc or triangle, because even-odd filling leaves out
    // areas that both outlines enclose.
    glyphs.createPath (shape);

    // The glyph shows as a hole in the shape. The orange-red and teal are drawn opaque: at 40 %
    // over the dark panel they were too dim to read.
    shape.setUsingNonZeroWinding (false);
    g.setColour (juce::Colour (config.icon == PopupConfig::warning ? 0xffff2a00u : 0xff00b0b9u));
    g.fillPath (shape);
}

} // namespace chord_velvane::ui::simple
