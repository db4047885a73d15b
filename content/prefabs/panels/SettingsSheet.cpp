/*
 * Lays out the settings rows in two columns on a card supplied by the caller and connects each one
 * to a SettingsControls component placed on that card. Shared helpers turn a column and row into a
 * position, and the row builders return the slider, tick or text that the component must later
 * update. The key bindings live on a separate page that starts hidden, covers the card when opened
 * and has its own panel component. Build creates the controls but puts no current settings into
 * them; callers can do that with the component's Refresh.
 */
#include "content/prefabs/panels/SettingsSheet.h"

#include "content/prefabs/panels/UiKit.h"
#include "engine/ui/Text.h"
#include "game/input/ControlSettings.h"
#include "game/menu/KeyBindingsPanel.h"
#include "game/menu/SettingsControls.h"

namespace content {

using namespace engine;
using Warden::ControlSettings;

namespace {

const Color kHeading{0.96f, 0.62f, 0.16f, 1};
const Color kCaption{0.85f, 0.87f, 0.9f, 1};
constexpr float kGap = 20;

// Column 0 lies left of the card's centre line and any other value lies right of it. Each column's
// inner edge is kGap from the line, so the space between them is 40.
float ColumnX(int column) {
  return column == 0 ? -(SettingsSheet::ColumnWidth / 2 + kGap) : SettingsSheet::ColumnWidth / 2 + kGap;
}

// Heights are negative because rows are anchored to the card's top edge; the added half gives the
// row's centre instead of its upper edge.
float RowY(float top, int row) { return -top - SettingsSheet::RowHeight * (row + 0.5f); }

// Taking 6 off the height leaves a small gap between rows without changing their step.
GameObject* RowRect(Engine& e, Transform* card, float top, int column, int row, const std::string& name) {
  return UiKit::Rect(e, name, card, {0.5f, 1}, {ColumnX(column), RowY(top, row)},
                     {SettingsSheet::ColumnWidth, SettingsSheet::RowHeight - 6});
}

void Heading(Engine& e, Transform* card, float top, int column, int row, const std::string& text) {
  GameObject* g = RowRect(e, card, top, column, row, text);
  UiKit::Label(e, g->transform(), "<b>" + text + "</b>", 24, kHeading, TextAlignment::MiddleLeft);
}

// A button whose label shows the current choice; clicking steps to the next.
Text* CycleRow(Engine& e, Transform* card, float top, int column, int row, const std::string& caption,
               std::function<void()> onClick) {
  GameObject* g = RowRect(e, card, top, column, row, caption);
  UiKit::Label(e, g->transform(), caption, 22, kCaption, TextAlignment::MiddleLeft);
  // The button is made with an empty label, and whoever keeps the returned text must fill it in.
  GameObject* button = UiKit::Button(e, g->transform(), "", {1, 0.5f}, {-90, 0}, {180, SettingsSheet::RowHeight - 12},
                                     std::move(onClick));
  return button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
}

// The page of key bindings over the whole card: two columns of actions, a notice line, Reset and Done.
GameObject* BindingsPage(Engine& e, Transform* card, float top) {
  GameObject* page = UiKit::Stretch(e, "KeyBindings", card);
  // The fill is fully opaque so that the settings rows underneath do not show through.
  UiKit::Fill(page, {0.08f, 0.1f, 0.12f, 1}, true);
  auto* panel = page->AddComponent<Warden::KeyBindingsPanel>();
  // The title is centred in the strip above the rows: with a top of 70 it sits 35 down and is 56
  // tall.
  GameObject* title = UiKit::Rect(e, "Title", page->transform(), {0.5f, 1}, {0, -top / 2}, {800, top - 14});
  UiKit::Label(e, title->transform(), "<b>KEYS AND BUTTONS</b>", 30, kHeading);
  // Twelve rows a column, clear of Reset and Done on the shortest card.
  constexpr float rowHeight = 32;
  // Adding one before halving rounds up, so an odd action goes in the first column. With 23
  // actions the column length is 12: actions 0 to 11 go left, and action 12 starts the right
  // column at row 0.
  constexpr int perColumn = (Warden::KeyBindings::ActionCount + 1) / 2;
  for (int i = 0; i < Warden::KeyBindings::ActionCount; ++i) {
    // The cast relies on the action values running from 0 to ActionCount - 1 without gaps.
    const auto action = static_cast<Warden::KeyBindings::Action>(i);
    const int column = i / perColumn, row = i % perColumn;
    GameObject* g =
        UiKit::Rect(e, std::string(Warden::KeyBindings::NameOf(action)), page->transform(), {0.5f, 1},
                    {ColumnX(column), -top - rowHeight * (row + 0.5f)}, {SettingsSheet::ColumnWidth, rowHeight - 4});
    UiKit::Label(e, g->transform(), std::string(Warden::KeyBindings::NameOf(action)), 20, kCaption,
                 TextAlignment::MiddleLeft);
    GameObject* key = UiKit::Button(e, g->transform(), "", {1, 0.5f}, {-90, 0}, {180, rowHeight - 6},
                                    [panel, action] { panel->OnRowClick(action); });
    Text* label = key->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    label->SetFontSize(20);
    // Labels are added in action order, so the label at index i belongs to action i. Skipping or
    // reordering rows here would break that match.
    panel->keyTexts.emplace_back(label);
  }
  // The notice is placed from the full column length, so it stays below the longer column: with a
  // top of 70 and 12 rows it is centred at 70 + 384 + 22 = 476.
  GameObject* notice = UiKit::Rect(e, "Notice", page->transform(), {0.5f, 1}, {0, -top - rowHeight * perColumn - 22},
                                   {2 * SettingsSheet::ColumnWidth, 30});
  panel->noticeText = UiKit::Label(e, notice->transform(), "", 20, kHeading);
  UiKit::Button(e, page->transform(), "Reset to defaults", {0.5f, 0}, {-300, 40}, {260, 56},
                [panel] { panel->OnResetClick(); });
  // Done only hides the page; the same page and its panel are used again at the next opening.
  UiKit::Button(e, page->transform(), "Done", {0.5f, 0}, {300, 40}, {200, 56}, [page] { page->SetActive(false); });
  page->SetActive(false);
  return page;
}

}  // namespace

Slider* SettingsSheet::SliderRow(Engine& e, Transform* card, float top, int column, int row, const std::string& caption,
                                 float min, float max) {
  GameObject* g = RowRect(e, card, top, column, row, caption);
  // The caption has a rectangle of its own, covering the first 170 units of the row, so that it
  // keeps to the left of the slider.
  GameObject* label = UiKit::Rect(e, "Caption", g->transform(), {0, 0.5f}, {85, 0}, {170, RowHeight - 6});
  UiKit::Label(e, label->transform(), caption, 22, kCaption, TextAlignment::MiddleLeft);
  Slider* slider = UiKit::Slider(e, g->transform(), {0, 0}, {220, 20}, min, max);
  // The slider helper takes no anchor, so the slider is moved to the row's right edge afterwards.
  // At 220 wide and centred 120 in, it ends 10 short of that edge.
  slider->gameObject()->rectTransform()->SetAnchor({1, 0.5f});
  slider->gameObject()->rectTransform()->SetAnchoredPosition({-120, 0});
  return slider;
}

GameObject* SettingsSheet::SwitchRow(Engine& e, Transform* card, float top, int column, int row,
                                     const std::string& caption, std::function<void()> onClick) {
  GameObject* g = RowRect(e, card, top, column, row, caption);
  UiKit::Label(e, g->transform(), caption, 22, kCaption, TextAlignment::MiddleLeft);
  GameObject* box =
      UiKit::Button(e, g->transform(), "", {1, 0.5f}, {-24, 0}, {40, 40}, std::move(onClick), {0.2f, 0.23f, 0.26f, 1});
  GameObject* check = UiKit::Rect(e, "Check", box->transform(), {0.5f, 0.5f}, {0, 0}, {26, 26});
  UiKit::Fill(check, kHeading);
  // The tick is returned, not the box, because it is the part that is shown or hidden with the
  // setting; the box must stay clickable in both states.
  return check;
}

Warden::SettingsControls* SettingsSheet::Build(Engine& e, Transform* card, float top) {
  auto* s = card->gameObject()->AddComponent<Warden::SettingsControls>();
  // Subscribes one member function to a slider and hands the slider back, so a row can be built,
  // connected and stored in a single expression. The component pointer is copied into the handler,
  // which runs long after Build has returned.
  auto bind = [s](Slider* slider, void (Warden::SettingsControls::*handler)(float)) {
    slider->onValueChanged.Subscribe(slider->gameObject(), [s, handler](float v) { (s->*handler)(v); });
    return slider;
  };
  Heading(e, card, top, 0, 0, "MOUSE AND GAMEPAD");
  s->mouseSlider = bind(SliderRow(e, card, top, 0, 1, "Mouse look", ControlSettings::MinMouseSensitivity,
                                  ControlSettings::MaxMouseSensitivity),
                        &Warden::SettingsControls::OnMouseSensitivityChanged);
  s->aimFactorSlider =
      bind(SliderRow(e, card, top, 0, 2, "While aiming", ControlSettings::MinAimFactor, ControlSettings::MaxAimFactor),
           &Warden::SettingsControls::OnAimFactorChanged);
  s->padSlider = bind(SliderRow(e, card, top, 0, 3, "Gamepad look", ControlSettings::MinPadSensitivity,
                                ControlSettings::MaxPadSensitivity),
                      &Warden::SettingsControls::OnPadSensitivityChanged);
  s->invertYCheck = SwitchRow(e, card, top, 0, 4, "Invert Y", [s] { s->OnInvertYClick(); });
  // The page is built before its button because the click handler captures the pointer to it.
  GameObject* bindings = BindingsPage(e, card, top);
  s->bindingsPage = bindings;
  Text* keys = CycleRow(e, card, top, 0, 5, "Keys and buttons", [bindings] {
    bindings->SetActive(true);
    // Callers add rows and buttons to the card after the sheet; the open page covers them all.
    bindings->transform()->SetAsLastSibling();
    // The page is refreshed at each opening, since its key labels are created empty and the page
    // is reused.
    bindings->GetComponent<Warden::KeyBindingsPanel>()->Refresh();
  });
  // This row opens a page instead of stepping through choices, so its label is set once here and
  // the returned text is not kept.
  keys->SetText("CHANGE");

  Heading(e, card, top, 1, 0, "SOUND");
  // The volume sliders use the plain range 0 to 1, while the look sliders on the left take their
  // limits from ControlSettings.
  s->masterSlider =
      bind(SliderRow(e, card, top, 1, 1, "Master", 0, 1), &Warden::SettingsControls::OnMasterVolumeChanged);
  s->soundSlider =
      bind(SliderRow(e, card, top, 1, 2, "Effects", 0, 1), &Warden::SettingsControls::OnSoundVolumeChanged);
  s->musicSlider = bind(SliderRow(e, card, top, 1, 3, "Music", 0, 1), &Warden::SettingsControls::OnMusicVolumeChanged);
  Heading(e, card, top, 1, 4, "PICTURE");
  s->qualityText = CycleRow(e, card, top, 1, 5, "Quality", [s] { s->OnQualityClick(); });
  s->fullscreenCheck = SwitchRow(e, card, top, 1, 6, "Fullscreen (F11)", [s] { s->OnFullscreenClick(); });
  s->vsyncCheck = SwitchRow(e, card, top, 1, 7, "Vsync", [s] { s->OnVsyncClick(); });
  // Row 8 is the lowest on the sheet, so the rows reach top plus nine row heights. Anything a
  // caller adds beneath them must start below that.
  s->frameCapText = CycleRow(e, card, top, 1, 8, "Frame cap", [s] { s->OnFrameCapClick(); });
  return s;
}

}  // namespace content
