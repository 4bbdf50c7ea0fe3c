// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference/Encyclopedia.h"

#include "app/Game.h"
#include "i18n/Language.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"

namespace game {

namespace {

// An entry of the books: its name in the list and its description. The
// books keep their own spellings where they differ from the race catalog
// ("Krak-scorpion", "Minigun mech", "Underground pipe", ...).
struct Entry {
    // The untranslated name. It is looked up in the "Races" context when the entry list is filled.
    const char* text;
    // The untranslated description. It is looked up in the "Encyclopedia" context when the entry
    // is clicked. QT_TRANSLATE_NOOP only marks both strings for translation and leaves them
    // unchanged.
    const char* description;
};

// The four ordinary races in the order of the race list, five entries each
// in the catalog's slot order.
const Entry kUnitEntries[4][5] = {
    {
        {QT_TRANSLATE_NOOP("Races", "Krak-scorpion"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Krak-scorpion je obrovská krakatice napůl přeměněná ve škorpiona, proto se může "
             "pohybovat i po zemi. Má obstohnou bojovou sílu a je relativně levná, pro její "
             "vytváření "
             "nepotřebujete žádnou speciální budovu, takže je k dispozici hned od začátku.")},
        {QT_TRANSLATE_NOOP("Races", "Sup"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Sup je odporná létající jednotka s dlouhým, holým krkem. Jeho bojová "
                           "síla je do začátku "
                           "vysoká, ale pro jeho výrobu je nutné zakoupit Hnízdo.")},
        {QT_TRANSLATE_NOOP("Races", "Liška"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Liška je dravé, mechanickými součástkami nabité, zvíře. Představuje "
                           "nejlepší poměr mezi "
                           "cenou a bojovou silou, proto se vyplatí investovat do doupěte, kde se "
                           "liška vyrábí.")},
        {QT_TRANSLATE_NOOP("Races", "Puma"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Puma je černá dravá a mrštná šelma, její síla je téměř ničivá. "
                           "Nevýhodou je jen o něco "
                           "vyšší cena. Puma se vyrábí, stejně jako liška, v Doupěti.")},
        {QT_TRANSLATE_NOOP("Races", "Medvěd"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Medvěd je bezkonkurenčně neničivější jednotka ve hře. Jeho paže a "
                           "drápy, vyztužené do "
                           "absolutní pevnosti, jsou smrtící zbraně. Mědvěd se vyrábí v Brlohu")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "Triffovolt"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Triffovolt je malá nenápadná kapradina šlehající kolem sebe elektrickými výhonky.")},
        {QT_TRANSLATE_NOOP("Races", "Catterburn"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Catterburn je zmutovaná housenka se dvěma hlavama, dštícími oheň")},
        {QT_TRANSLATE_NOOP("Races", "Radioton"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Radioton je malá koule, vyzařující radioaktivitu, svou sílu je schopna "
                           "usměrnit v jeden "
                           "bod.")},
        {QT_TRANSLATE_NOOP("Races", "Smrtící disk"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Smrtící disk je kolem své osy rychlerotující disk, schopný vystřelit se proti "
             "nepříteli.")},
        {QT_TRANSLATE_NOOP("Races", "Dvojčák"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Dvojčák je EXTRÉMĚ nebezpečná potvůrka, dokáže totiž útočit dvakrát za kolo. Je to "
             "způsobeno jeho dvěma trupy, které jednají samostatně.")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "Mechanický škorpion"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Mechanický škorpion je středně velký škorpion nabitý nejlepšími obvody.. :-)")},
        {QT_TRANSLATE_NOOP("Races", "Létající oko"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Létající oko je normální oko (MECHANICKÉ) vyzařující za své zorničky "
                           "[supersilné čočky "
                           "(OPTICKÉ čočky)] laserový paprsek.")},
        {QT_TRANSLATE_NOOP("Races", "Minigun mech"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Minigun mech je obrovská příšera nesoucí na rameni minigun a v pažích má zabudované "
             "bodáky.")},
        {QT_TRANSLATE_NOOP("Races", "Raketomet mech"),
         QT_TRANSLATE_NOOP("Encyclopedia", "Raketomet-mech je mechanická potvůrka s raketometem")},
        {QT_TRANSLATE_NOOP("Races", "Naváděč útoku"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Naváděč útoku navádí laserový paprsek z vesmírné stanice přímo na cíl, "
                           "fikaná věcička")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "Vážko-sršeň"),
         QT_TRANSLATE_NOOP("Encyclopedia", "Obří vážko-sršeň je vážka křížená se sršněm.")},
        {QT_TRANSLATE_NOOP("Races", "Mravenec"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Mravenec je zmutovaná potvora s velkými kusadly. Její síla spočívá v "
                           "neuvěřitelně nízké "
                           "ceně (jen díky akční nabídce)")},
        {QT_TRANSLATE_NOOP("Races", "Mravkolev"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Mravkolev je nám známé zvířátko, akorát že ve větším provedení, ve "
                           "skutečnosti v HODNĚ "
                           "VĚTŠÍM provedení.")},
        {QT_TRANSLATE_NOOP("Races", "Roháč"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Roháč je obrovská potvora s kusadly, nechtěli byste se mezi ně dostat...")},
        {QT_TRANSLATE_NOOP("Races", "Hornet"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Hornet je velký sršeň s ještě větším žihadlem (není myšleno auto)")},
    },
};
// Laid out like kUnitEntries: the four ordinary races in list order, each with five buildings. A
// building's position in its row, plus one, is the slot that List2_Click asks the catalog for.
const Entry kBuildingEntries[4][5] = {
    {
        {QT_TRANSLATE_NOOP("Races", "Hnízdo"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Hnízdo umožňuje vyrábět Supa, cena, ani území které hnízdo zabírá "
                           "nejsou nijak veliké, a "
                           "jako jednotka do začátku je sup dobrý. Nezapomínejte, že nepřítel si "
                           "také musí nějaké "
                           "jednotky vyrábět...")},
        {QT_TRANSLATE_NOOP("Races", "Doupě"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Doupě vám umožní přístup k nejvyváženější jednotce, za málo peněz dostanete lišku i "
             "pumu. Území je sice větší, i cena. Ale to je vyváženo dvěma dostupnými jednotkami.")},
        {QT_TRANSLATE_NOOP("Races", "Brloh"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "V Brlohu se vyrábí nejsilnější jednotka hry - medvěd. Cena je sice vysoká, i nároky "
             "na "
             "území nejsou malé, nezapomínejte, že je to nejničivější jednotka hry...")},
        {QT_TRANSLATE_NOOP("Races", "Orlí hnízdo"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Orlí hnízdo vám umožní přístup ke špionáži. Vždy když budete chtít, orel se vznese a "
             "zjistí tak nejzákladnější nepřítelovy statistiky. Každý let orla stojí 25")},
        {QT_TRANSLATE_NOOP("Races", "Bionora"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Bionora je zařízení pro ubytování jednotek. Je speciálně vivinuta tak, aby v ní mohl "
             "přebývat jak krak-scorpion tak i medvěd.")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "Firecocon"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Firecocon je zařízení pro líhnutí Catterburnů, odporných ohnivých housenek.")},
        {QT_TRANSLATE_NOOP("Races", "Nukleolab"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Nukleolab slouží k vytváření smrtících disků a radiotonů. Pomocí "
                           "ozáření se získá velice "
                           "nebezpečná jednotka.")},
        {QT_TRANSLATE_NOOP("Races", "Mutagen-lab"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Mutagen-Lab slouží k vytváření Dvojčáků. Stojí sice dost, ale dvojčák se VYPLATÍ.")},
        {QT_TRANSLATE_NOOP("Races", "Broučí líheň"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Broučí líheň je líheň pro špionážní brouky, broka vyšlete a on vám poskytne základní "
             "info o nepříteli.Každý brouk stojí 25-")},
        {QT_TRANSLATE_NOOP("Races", "Radio-Komora"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Radio-Komora slouží k ubytovávání vašich mimozemšťanů.")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "Optolab"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Optolab slouží k vytváření létajících očí s laserovým pohledem.")},
        {QT_TRANSLATE_NOOP("Races", "Výrobna mechů"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Výrobna mechů umožní vyrábět ja Raketometné mechy, tak i Minigunové mechy.")},
        {QT_TRANSLATE_NOOP("Races", "Vesmírná stanice"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Vesmírná stanice je rozsáhlá stavba, která vám umožní vyrábět naváděče "
                           "útoků, navedou "
                           "útok z této vesmírné stanice na vámi vybraný cíl.")},
        {QT_TRANSLATE_NOOP("Races", "Satelit"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Satelit vám umožní zistit základní informace o nepřátelské zemi. Každé "
                           "zaměření satelitu "
                           "stojí 25.")},
        {QT_TRANSLATE_NOOP("Races", "Energy-Cube"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Energy-Cube je dobíjecí základna pro vaše boty, každý bot musí mít svou.")},
    },
    {
        {QT_TRANSLATE_NOOP("Races", "AntHiltonHill"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "AntHiltonHill je nenápadný kopeček vytvářející smrtonosně levné zbraně.")},
        {QT_TRANSLATE_NOOP("Races", "Underground pipe"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "V Underground-Pipe se líhnou ti nejodpornější z nejodpornějších.... Roháči a "
             "Mravkolvové...")},
        {QT_TRANSLATE_NOOP("Races", "Sršní hnízdo"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "V Sršním Hnízdě se rodí relativně levný a silný bojovník, sršeň.")},
        {QT_TRANSLATE_NOOP("Races", "Mosquit incubator"),
         QT_TRANSLATE_NOOP(
             "Encyclopedia",
             "Mosqit-Incubator v případě potřeby vypustí roj komárů, kteří prozkoumají nepřátelské "
             "území. Každý takový roj stojí 25.")},
        {QT_TRANSLATE_NOOP("Races", "Bio-Hive"),
         QT_TRANSLATE_NOOP("Encyclopedia",
                           "Bio-Hive je ubytovací jednotka pro vaše hmyzáky i hmyzačky.")},
    },
};

// What tells the two books apart.
struct Book {
    // The form name handed to GameForm, which picks which of the two forms the book is shown on.
    const char* form;
    // The window caption, translated when the form is built.
    const char* caption;
    // Translated into the caption of Label2, which sits beside the value shown in lblVS.
    const char* valueCaption;  // Label2
    // A reference to one of the two 4x5 tables, so the book refers to the static table itself
    // rather than holding a copy.
    const Entry (&entries)[4][5];
    // The figure shown beside the price: strength or land taken.
    int (*value)(const RaceEntry& race, int slot);
    // Gives the price of the unit or building in `slot` of a race's catalog entry.
    int (*price)(const RaceEntry& race, int slot);
};

// The lambdas capture nothing, so they convert to the plain function pointers Book holds. The
// value shown for a unit is its strength.
const Book kUnitBook = {
    "frmUnits",
    QT_TRANSLATE_NOOP("Encyclopedia", "Encyklopedie Jednotek"),
    QT_TRANSLATE_NOOP("Encyclopedia", "Vojenská síla:"),
    kUnitEntries,
    [](const RaceEntry& race, int slot) { return race.unit(slot).strength; },
    [](const RaceEntry& race, int slot) { return race.unit(slot).price; },
};

// For buildings, the value shown beside the price is the territory a building takes.
const Book kBuildingBook = {
    "frmBuildings",
    QT_TRANSLATE_NOOP("Encyclopedia", "Encyklopedie Budov"),
    QT_TRANSLATE_NOOP("Encyclopedia", "Zabere území:"),
    kBuildingEntries,
    [](const RaceEntry& race, int slot) { return race.building(slot).territory; },
    [](const RaceEntry& race, int slot) { return race.building(slot).price; },
};

// Every Of other than Units yields the building book.
const Book& bookOf(Encyclopedia::Of of) {
    return of == Encyclopedia::Of::Units ? kUnitBook : kBuildingBook;
}

// The races the encyclopedias list: the ordinary ones.
constexpr int kListedRaces = RaceCatalog::kOrdinary;

// The rows of a race key. Before any race has been chosen the entry list
// shows the Animalite entries, and so their rows are the ones looked up.
int rowsOf(const std::string& raceKey) {
    // An empty key means no race has been clicked yet, so row 0 is used, matching the
    // fillEntries(0) in Form_Load.
    if (raceKey.empty()) return 0;
    // A linear search over the ordinary races, comparing each catalog key with the stored one.
    for (int race = 0; race < kListedRaces; ++race)
        if (RaceCatalog::keyAt(race) == raceKey) return race;
    // A key that is not one of the listed races gives -1, which makes List2_Click show nothing.
    return -1;
}

}  // namespace

// Every control is created by name through add(), and the book chosen by `of` supplies the form
// name and Label2's caption. lblVS and lblc start as question marks until an entry is clicked.
Encyclopedia::Encyclopedia(Game& game, Of of)
    : GameForm(game, bookOf(of).form),
      List1(add<forms::ListBox>("List1")),
      List2(add<forms::ListBox>("List2")),
      lblPopis(add<forms::Label>("lblPopis")),
      Label2(add<forms::Label>("Label2", i18n::translate("Encyclopedia", bookOf(of).valueCaption))),
      lblVS(add<forms::Label>("lblVS", " ?")),
      Label3(add<forms::Label>("Label3", i18n::translate("Encyclopedia", "Cena:"))),
      lblc(add<forms::Label>("lblc", "?")),
      Command1(add<forms::Button>("Command1", i18n::translate("Encyclopedia", "OK"))),
      Shape1(add<forms::Shape>("Shape1")),
      of_(of) {
    // The caption is set here rather than in the initializer list, because it comes from the book
    // and is translated at construction time.
    setCaption(i18n::translate("Encyclopedia", bookOf(of).caption));
    // Clicking a race in List1 refills List2 with that race's five entries.
    List1.onClick = [this] { List1_Click(); };
    // Clicking an entry in List2 fills the description, value and price labels.
    List2.onClick = [this] { List2_Click(); };
    // OK hides the form.
    Command1.onClick = [this] { hide(); };
    // Command1 is named as both the default button and the cancel control, so both lead to the
    // same hide().
    setDefaultButton(Command1);
    setCancelControl(Command1);
}

// Fills the race list and the entry list for race 0. Nothing is selected and the labels keep their
// question marks until the player clicks.
void Encyclopedia::Form_Load() {
    // List1's rows follow the catalog order for races 0 to kListedRaces - 1. Because of this, a
    // row index from List1 is also a catalog index.
    for (int race = 0; race < kListedRaces; ++race)
        List1.addItem(RaceCatalog::entries()[static_cast<std::size_t>(race)].displayName);
    // Shows race 0's entries before any race is chosen. This is why rowsOf maps an empty key to 0.
    fillEntries(0);
}

// Appends the five names of `race` to List2 without clearing it first. List1_Click clears the list
// before calling this, so a race's names are never added on top of another's.
void Encyclopedia::fillEntries(int race) {
    // Each name is translated as it is added. A change of language therefore shows only in lists
    // filled after the change.
    for (const Entry& entry : bookOf(of_).entries[race])
        List2.addItem(i18n::translate("Races", entry.text));
}

// A race: its entries replace the list; the labels keep what they showed.
void Encyclopedia::List1_Click() {
    // A negative or out-of-range selection leaves both the stored key and List2 unchanged.
    const int race = List1.selected();
    if (race < 0 || race >= kListedRaces) return;
    // The race is remembered by its catalog key rather than its row. List2_Click later turns that
    // key back into a row through rowsOf.
    raceKey_ = RaceCatalog::keyAt(race);
    // Clears List2 so the five entries of the new race replace the old ones rather than being
    // appended after them.
    List2.clear();
    fillEntries(race);
}

// An entry: its description, then its strength or land, then its price.
void Encyclopedia::List2_Click() {
    // Recovers the race from the stored key. Before any race has been clicked, the key is empty
    // and this gives 0.
    const int race = rowsOf(raceKey_);
    // Entry positions run 0 to 4 within a row of the table.
    const int position = List2.selected();
    // Ignores the click when the key names no listed race or when no entry from 0 to 4 is
    // selected.
    if (race < 0 || position < 0 || position > 4) return;
    const Book& book = bookOf(of_);
    // `race` indexes both the catalog and the entry table, because both follow the order of the
    // race list.
    const RaceEntry& catalog = RaceCatalog::entries()[static_cast<std::size_t>(race)];
    // The description is translated only at the moment it is shown.
    lblPopis.setText(i18n::translate("Encyclopedia", book.entries[race][position].description));
    // The catalog's slots are one more than the list positions. For example, the third entry, at
    // position 2, reads slot 3. The figure is strength for units and territory for buildings.
    lblVS.setText(text(book.value(catalog, position + 1)));
    // The price is read from the same catalog slot as the value above.
    lblc.setText(text(book.price(catalog, position + 1)));
}

}  // namespace game
