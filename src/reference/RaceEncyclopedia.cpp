// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference/RaceEncyclopedia.h"

#include "app/Game.h"
#include "i18n/Language.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"

namespace game {

namespace {

// The races in the order of the list, and what the window says of each.
constexpr int kListedRaces = RaceCatalog::kOrdinary;
// One description per listed race, in the order of RaceCatalog::entries(), so one list index picks
// both the catalog entry and its text. QT_TRANSLATE_NOOP only marks the Czech originals for
// extraction; List1_Click translates them when they are shown, under the same context, so the two
// context strings must stay equal.
const char* const kDescriptions[kListedRaces] = {
    QT_TRANSLATE_NOOP(
        "RaceEncyclopedia",
        "Animalité jsou zmechovaná zvířata,mají velmi silnou jednotku a to medvěda. Jsou zaměřeni "
        "hlavně na boj"),
    QT_TRANSLATE_NOOP(
        "RaceEncyclopedia",
        "Alieni jsou slizcí mimozemšťané, zaměření na neinvazivní ovlivňování (nehledejte ve "
        "slovnících, znamená to, že psychicky ovlivňijí nepřítele)."),
    QT_TRANSLATE_NOOP(
        "RaceEncyclopedia",
        "Spaceni jsou také mimozemšťané, ovšem lidští. K boji využívají hlavně roboty.Nejsilnější "
        "zbraní je Navaděč útoku, který navádí laser z vesmírné stanice. Jejich zaměření je hlavně "
        "technologického rázu."),
    QT_TRANSLATE_NOOP("RaceEncyclopedia",
                      "Insecti jsou obrovští hmyzáci. Jejich síla je v množství a jejich slabina "
                      "je také v množství "
                      "- potřebují spoustu území, které zrovna je stojí nejvíc...."),
};

}  // namespace

// The four value labels start with a question mark, which stays until a race is picked in List1.
RaceEncyclopedia::RaceEncyclopedia(Game& game)
    : GameForm(game, "frmRasy"),
      List1(add<forms::ListBox>("List1")),
      lblPopis(add<forms::Label>("lblPopis")),
      Label2(add<forms::Label>("Label2", i18n::translate("RaceEncyclopedia", "Plat lidem:"))),
      lblPlat(add<forms::Label>("lblPlat", " ?")),
      Label3(add<forms::Label>("Label3", i18n::translate("RaceEncyclopedia", "Počáteční území:"))),
      lblPU(add<forms::Label>("lblPU", "?")),
      Label6(add<forms::Label>("Label6", i18n::translate("RaceEncyclopedia", "Cena za důl:"))),
      lblCD(add<forms::Label>("lblCD", " ?")),
      Label5(add<forms::Label>("Label5", i18n::translate("RaceEncyclopedia", "Výnos z dolu:"))),
      lblVD(add<forms::Label>("lblVD", "?")),
      Command1(add<forms::Button>("Command1", i18n::translate("RaceEncyclopedia", "OK"))),
      Shape1(add<forms::Shape>("Shape1")) {
    setCaption(i18n::translate("RaceEncyclopedia", "Encyklopedie Ras"));
    List1.onClick = [this] { List1_Click(); };
    // Command1 is also made the default and the cancel control below, so Enter and Escape close
    // the window the same way a click does, by hiding it.
    Command1.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command1);
}

void RaceEncyclopedia::Form_Load() {
    // Items are added in catalog order from index 0, so the list's selected index is the catalog
    // index that List1_Click reads.
    for (int race = 0; race < kListedRaces; ++race)
        List1.addItem(RaceCatalog::entries()[static_cast<std::size_t>(race)].displayName);
}

// A race: its description, then wage, land, mine price and mine yield.
void RaceEncyclopedia::List1_Click() {
    const int race = List1.selected();
    // A selection outside the listed races, such as a negative index, leaves every label as it
    // was.
    if (race < 0 || race >= kListedRaces) return;
    const RaceParameters& p = RaceCatalog::entries()[static_cast<std::size_t>(race)].parameters;
    // Each click rewrites all five labels, so nothing of the race chosen before stays on screen.
    lblPopis.setText(i18n::translate("RaceEncyclopedia", kDescriptions[race]));
    lblPlat.setText(text(p.WagePerUnit));
    lblPU.setText(text(p.Territory));
    lblCD.setText(text(p.MinePrice));
    lblVD.setText(text(p.MineYield));
}

}  // namespace game
