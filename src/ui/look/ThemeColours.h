#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace chord_velvane::ui::simple
{

/** The editor's 289 theme colours, addressed by index.

    Painting code never uses a bare index: it reads a name from `colours` below (grouped by the
    area or look that paints with it) and looks the colour up with `themeColour`:

        g.setColour (themeColour (colours::topBar::background));

    The palette is flat and light: near-white panels (0xffeff1f4) on a light grey window
    (0xffebebeb), dark text (0xff191919), dark grey (0xff323232) outlines and pressed states,
    greys for inactive things, one mint accent (0xff81eacb) for what is selected, playing or
    highlighted, and red (0xffff0000) for recording. Indices no area uses are transparent. */
class ThemeColours
{
public:
    static constexpr int numColours = 289;

    /** The table, built once on first use (thread-safe). */
    static const std::array<juce::Colour, numColours>& get();
};

/** The colour at a theme index; transparent black outside the table. Reads the global copy
    that is filled during static initialisation, so it costs one array lookup. */
juce::Colour themeColour (int index) noexcept;

/** Theme colour indices by area. `fill`, `outline` and `text` are idle colours; `pressed...`
    the colours while the button is down, `on...` while its toggle is on. */
namespace colours
{
    namespace window
    {
        constexpr int background = 0;
    }

    /** The three combo-box looks (chordset, sequence, key and scale combo boxes). */
    namespace comboBox
    {
        constexpr int fill = 1;
        constexpr int sequenceFill = 2;
        constexpr int outline = 3; // also the pop-up menu's background and border
        constexpr int arrow = 4;
        constexpr int text = 5;
    }

    /** RoundButtonLook's "i" and "?" buttons. */
    namespace roundButton
    {
        constexpr int fill = 12;
        constexpr int outline = 13;
        constexpr int text = 14;
        constexpr int pressedFill = 15;
        constexpr int pressedOutline = 16;
        constexpr int pressedText = 17;
    }

    namespace topBar
    {
        constexpr int background = 18;
        constexpr int outline = 19;
        constexpr int caption = 20; // top-bar and recommendation-area captions ("MODE")
    }

    /** The sound switch (a RoundButtonLook with icon) and its caption. */
    namespace soundButton
    {
        constexpr int offFill = 27;
        constexpr int offOutline = 28;
        constexpr int onFill = 29;
        constexpr int onOutline = 30;
        constexpr int caption = 31;
    }

    /** MainAreaLook: the chordset group's "Save As", "Save" and "Del." buttons. */
    namespace mainAreaButton
    {
        constexpr int fill = 33;
        constexpr int outline = 34;
        constexpr int text = 35;
        constexpr int pressedFill = 36;
        constexpr int pressedOutline = 37;
        constexpr int pressedText = 38;
    }

    /** UndoGroupLook: the undo and redo buttons and their captions. */
    namespace undoGroup
    {
        constexpr int fill = 42;
        constexpr int outline = 43;
        constexpr int pressedFill = 44;
        constexpr int pressedOutline = 45;
        constexpr int caption = 46;
    }

    /** The MIDI import area; hovered while a file is dragged over it. */
    namespace midiImport
    {
        constexpr int fill = 47;
        constexpr int outline = 48;
        constexpr int text = 49;
        constexpr int hoveredFill = 50;
        constexpr int hoveredOutline = 51;
        constexpr int hoveredText = 52;
        constexpr int disabledFill = 53;
        constexpr int disabledOutline = 54;
        constexpr int disabledText = 55;
    }

    /** The MIDI export area; pressed while a drag starts from it. */
    namespace midiExport
    {
        constexpr int fill = 56;
        constexpr int outline = 57;
        constexpr int text = 58;
        constexpr int pressedFill = 59;
        constexpr int pressedOutline = 60;
        constexpr int pressedText = 61;
        constexpr int disabledFill = 62;
        constexpr int disabledOutline = 63;
        constexpr int disabledText = 64;
    }

    /** WindowSizeToggleButton. */
    namespace windowSizeButton
    {
        constexpr int fill = 65;
        constexpr int outline = 66;
        constexpr int glyph = 67;
        constexpr int shownGlyph = 68;
        constexpr int shownGlyphOutline = 69;
    }

    /** The recommendation areas, panes, filters, page controls and buttons. */
    namespace recommend
    {
        constexpr int areaBackground = 70;
        constexpr int filterModePill = 71;
        constexpr int filterModePillOutline = 72;
        constexpr int filterModeCaption = 73;
        constexpr int filterModeButtonOff = 74;
        constexpr int filterModeButtonOn = 75;
        constexpr int filtersFrame = 77;
        constexpr int filtersCaption = 79;
        constexpr int filterButtonOffFill = 81;
        constexpr int filterButtonOffText = 82;
        constexpr int filterButtonOnFill = 83;
        constexpr int filterButtonOnText = 84;
        constexpr int filterButtonOutline = 85;
        constexpr int panel = 86;
        constexpr int activeRing = 87;
        constexpr int ring = 88;
        constexpr int panelOutline = 89;
        constexpr int divider = 90;
        constexpr int activePaneFrame = 91;
        constexpr int fitsFill = 92;
        constexpr int fitsOutline = 93;
        constexpr int fitsName = 95;
        constexpr int pressedFitsFill = 96;
        constexpr int pressedFitsOutline = 97;
        constexpr int pressedFitsName = 98;
        constexpr int suffix = 99;
        constexpr int unfitFill = 100;
        constexpr int unfitOutline = 101;
        constexpr int unfitName = 102;
        constexpr int pressedUnfitFill = 103;
        constexpr int pressedUnfitOutline = 104;
        constexpr int pressedUnfitName = 105;
        constexpr int pressedSuffix = 106;
        constexpr int emptyButton = 107;
        constexpr int pageLabel = 108;
        constexpr int pageButtonFill = 109;
        constexpr int pageButtonOutline = 110;
        constexpr int pageButtonChevron = 111;
        constexpr int pressedPageButtonFill = 112;
        constexpr int pressedPageButtonOutline = 113;
        constexpr int pressedPageButtonChevron = 114;
    }

    /** The sequence panel. */
    namespace sequence
    {
        constexpr int areaBackground = 115;
        constexpr int panel = 116;
        constexpr int panelOutline = 117;
        constexpr int groupLineBackground = 127;
        constexpr int groupLine = 128;
        constexpr int playFill = 129;
        constexpr int playOutline = 130;
        constexpr int playIcon = 131;
        constexpr int playingFill = 132;
        constexpr int playingOutline = 133;
        constexpr int playingIcon = 134;
        constexpr int recordFill = 135;
        constexpr int recordOutline = 136;
        constexpr int recordIcon = 137;
        constexpr int recordingFill = 138;
        constexpr int recordingOutline = 139;
        constexpr int recordingIcon = 140;
        constexpr int readoutFill = 141;
        constexpr int readoutOutline = 142;
        constexpr int readoutText = 143;
        constexpr int readoutCaption = 144;
    }

    /** SequenceGroupLook: the sequence group's "Save As", "Save" and "Del." buttons. */
    namespace sequenceGroupButton
    {
        constexpr int fill = 118;
        constexpr int outline = 119;
        constexpr int text = 120;
        constexpr int pressedFill = 121;
        constexpr int pressedOutline = 122;
        constexpr int pressedText = 123;
    }

    /** BarsGroupLook: the page (bar) buttons. */
    namespace barButton
    {
        constexpr int activeFill = 145;
        constexpr int activeOutline = 146;
        constexpr int activeText = 147;
        constexpr int inactiveFill = 148;
        constexpr int inactiveOutline = 149;
        constexpr int inactiveText = 150;
        constexpr int selectedFill = 151;
        constexpr int selectedOutline = 152;
        constexpr int selectedText = 153;
    }

    /** DirectionGroupLook: the running-direction buttons. */
    namespace directionButton
    {
        constexpr int fill = 154;
        constexpr int outline = 155;
        constexpr int squares = 156;
        constexpr int onFill = 157;
        constexpr int onOutline = 158;
        constexpr int onSquares = 159;
    }

    /** The step grid and step buttons. */
    namespace stepButton
    {
        constexpr int gridBackground = 161;
        constexpr int fill = 162;
        constexpr int outline = 163;
        constexpr int outlineAlternative = 164;
        constexpr int focusedFill = 165;
        constexpr int focusedOutline = 166;
        constexpr int playingOutline = 167;
        constexpr int emptyMark = 168;
        constexpr int notesMark = 169;
        constexpr int chordName = 170;
        constexpr int gridOutline = 171;
        constexpr int voicingSuffix = 178;
    }

    /** The velocity and gate sliders (SliderGroupLook) and their captions. */
    namespace slider
    {
        constexpr int caption = 172;
        constexpr int track = 173;
        constexpr int valueBar = 174;
        constexpr int valueText = 175;
        constexpr int textBoxBackground = 176;
        constexpr int textBoxOutline = 177;
    }

    /** The chord-stock area and its slot buttons: fill, outline, text, suffix and bar per slot
        state (an empty slot has no suffix). */
    namespace chordStock
    {
        constexpr int background = 182;
        constexpr int topLine = 183;
        constexpr int inScaleFill = 184;
        constexpr int inScaleOutline = 185;
        constexpr int inScaleText = 186;
        constexpr int inScaleSuffix = 187;
        constexpr int inScaleBar = 188;
        constexpr int pressedInScaleFill = 189;
        constexpr int pressedInScaleOutline = 190;
        constexpr int pressedInScaleText = 191;
        constexpr int pressedInScaleSuffix = 192;
        constexpr int pressedInScaleBar = 193;
        constexpr int emptyFill = 194;
        constexpr int emptyOutline = 195;
        constexpr int emptyText = 196;
        constexpr int emptyBar = 197;
        constexpr int pressedEmptyFill = 198;
        constexpr int pressedEmptyOutline = 199;
        constexpr int pressedEmptyText = 200;
        constexpr int pressedEmptyBar = 201;
        constexpr int outOfScaleFill = 202;
        constexpr int outOfScaleOutline = 203;
        constexpr int outOfScaleText = 204;
        constexpr int outOfScaleSuffix = 205;
        constexpr int outOfScaleBar = 206;
        constexpr int pressedOutOfScaleFill = 207;
        constexpr int pressedOutOfScaleOutline = 208;
        constexpr int pressedOutOfScaleText = 209;
        constexpr int pressedOutOfScaleSuffix = 210;
        constexpr int pressedOutOfScaleBar = 211;
        constexpr int focusedOutline = 212;
    }

    /** The current-chord view and the button-group lines. */
    namespace currentChord
    {
        constexpr int background = 213;
        constexpr int lines = 214;
        constexpr int text = 215;
        constexpr int textAlternative = 216;
        constexpr int highlight = 217;
        constexpr int highlightAlternative = 218;
        constexpr int buttonsGroupLineBackground = 219;
        constexpr int buttonsGroupLine = 220;
    }

    /** ButtonsGroupLook: the chord stock's delete button. */
    namespace buttonsGroupButton
    {
        constexpr int fill = 221;
        constexpr int outline = 222;
        constexpr int text = 223;
        constexpr int pressedFill = 224;
        constexpr int pressedOutline = 225;
        constexpr int pressedText = 226;
    }

    /** ChordsetPlayButton. */
    namespace chordsetPlayButton
    {
        constexpr int fill = 227;
        constexpr int outline = 228;
        constexpr int icon = 229;
        constexpr int playingFill = 230;
        constexpr int playingOutline = 231;
        constexpr int playingIcon = 232;
    }

    /** ChordsetRandomizeButton. */
    namespace chordsetRandomizeButton
    {
        constexpr int fill = 233;
        constexpr int outline = 234;
        constexpr int pressedFill = 235;
        constexpr int pressedOutline = 236;
    }

    /** ChordsetRecordButton. */
    namespace chordsetRecordButton
    {
        constexpr int fill = 237;
        constexpr int outline = 238;
        constexpr int dot = 239;
        constexpr int onFill = 240;
        constexpr int onOutline = 241;
        constexpr int onDot = 242;
    }

    /** The pitch-shift, key and scale groups. */
    namespace pitchKeyScale
    {
        constexpr int frameFill = 243;
        constexpr int frameOutline = 244;
        constexpr int caption = 245;
        constexpr int captionBackground = 246;
        constexpr int line = 247;
    }

    /** PitchShiftButtonLook: the octave and transpose "-" and "+" buttons. */
    namespace pitchShiftButton
    {
        constexpr int fill = 248;
        constexpr int outline = 249;
        constexpr int text = 250;
        constexpr int pressedFill = 251;
        constexpr int pressedOutline = 252;
        constexpr int pressedText = 253;
    }

    /** The on-screen keyboard. */
    namespace keyboard
    {
        constexpr int whiteNote = 254;
        constexpr int blackNote = 255;
        constexpr int keySeparatorLine = 256;
        constexpr int mouseOverKeyOverlay = 257;
        constexpr int keyDownOverlay = 258;
        constexpr int textLabel = 259;
        constexpr int shadow = 260;
        constexpr int shownNote = 261;
        constexpr int outOfScaleDim = 262;
    }

    /** InformationWindow and InformationWindowLook. */
    namespace information
    {
        constexpr int panel = 263;
        constexpr int panelOutline = 264;
        constexpr int text = 265;
        constexpr int closeButtonBackground = 266;
        constexpr int closeCross = 267;
    }

    /** The frame around the control that has keyboard focus. */
    namespace keyboardFocus
    {
        constexpr int outline = 268;
    }

    /** PopupWindow and PopupWindowLook, and both hyperlink buttons. */
    namespace popup
    {
        constexpr int panel = 280;
        constexpr int panelOutline = 281;
        constexpr int text = 282;
        constexpr int buttonFill = 283;
        constexpr int buttonOutline = 284;
        constexpr int buttonText = 285;
        constexpr int hyperlink = 286;
    }

    /** The MIDI-input labels of the help window. */
    namespace help
    {
        constexpr int labelBackground = 287;
        constexpr int labelText = 288;
    }

    /** The notices across the top bar (NoAudioDeviceNotice, UnreadableStateNotice): the information
        panel's colours in a frame of the recording red. */
    namespace audioNotice
    {
        constexpr int panel = information::panel;
        constexpr int outline = sequence::recordingOutline;
        constexpr int text = information::text;
        constexpr int buttonFill = popup::buttonFill;
        constexpr int buttonText = popup::buttonText;
    }
} // namespace colours

} // namespace chord_velvane::ui::simple
