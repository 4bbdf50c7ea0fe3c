<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BattleLog</name>
    <message>
        <source>%1: %2 × %3 (%4)</source>
        <translation>%1: %2 × %3 (%4)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>&lt;0,1</source>
        <translation>&lt;0.1</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1 útočí na %2 – </source>
        <translation>%1 attacks %2 – </translation>
    </message>
    <message>
        <source>oba oddíly zničeny</source>
        <translation>both stacks destroyed</translation>
    </message>
    <message>
        <source>oddíl %1 zničen, zbývá %2 × %3 (%4)</source>
        <translation>stack %1 destroyed, %2 × %3 (%4) left</translation>
    </message>
    <message>
        <source>; znovu táhne %1</source>
        <translation>; %1 moves again</translation>
    </message>
    <message>
        <source>Vítězí %1.</source>
        <translation>%1 wins.</translation>
    </message>
    <message>
        <source>Ztráty – %1: %2; %3: %4.</source>
        <translation>Losses – %1: %2; %3: %4.</translation>
    </message>
    <message>
        <source>Území se nemění.</source>
        <translation>The land does not change.</translation>
    </message>
    <message>
        <source>Území: %1 %2, %3 %4.</source>
        <translation>Land: %1 %2, %3 %4.</translation>
    </message>
</context>
<context>
    <name>BattleScreen</name>
    <message>
        <source>Nevyhrál nikdo!!</source>
        <translation>Nobody won!!</translation>
    </message>
    <message>
        <source>Hráč 1 vítězí!!!</source>
        <translation>Player 1 wins!!!</translation>
    </message>
    <message>
        <source>Hráč 2 vítězí!!!</source>
        <translation>Player 2 wins!!!</translation>
    </message>
    <message>
        <source>Nemáte žádné jednotky, nemůžete útočit</source>
        <translation>You have no units, you cannot attack</translation>
    </message>
    <message>
        <source>%1 útočí na %2!</source>
        <translation>%1 attacks %2!</translation>
    </message>
    <message>
        <source>Na tahu je:</source>
        <translation>On turn:</translation>
    </message>
    <message>
        <source>Player1 (sem přijde pojmenování země:</source>
        <translation>Player1 (the country&apos;s name comes here:</translation>
    </message>
    <message>
        <source>Player2 (sem přijde pojmenování země:</source>
        <translation>Player2 (the country&apos;s name comes here:</translation>
    </message>
    <message>
        <source>Sila (celkem):</source>
        <translation>Strength (in all):</translation>
    </message>
    <message>
        <source>Pocet:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Bitva</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>Průběh bitvy</source>
        <translation>Course of the battle</translation>
    </message>
    <message>
        <source>Počáteční síla hráče %1</source>
        <translation>Starting strength of player %1</translation>
    </message>
</context>
<context>
    <name>BuildingScreen</name>
    <message>
        <source>Tuto budovu nelze koupit: hodnota by přesáhla rozsah -32768 až 32767.</source>
        <translation>This building cannot be bought: a value would leave the range -32768 to 32767.</translation>
    </message>
    <message>
        <source>Název budovy:</source>
        <translation>Building:</translation>
    </message>
    <message>
        <source>Co dělá:</source>
        <translation>What it does:</translation>
    </message>
    <message>
        <source>Počet vlastněných budov:</source>
        <translation>Buildings owned:</translation>
    </message>
    <message>
        <source>Cena za budovu:</source>
        <translation>Price per building:</translation>
    </message>
    <message>
        <source>Zabere území</source>
        <translation>Takes land</translation>
    </message>
    <message>
        <source>Peněz:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Koupit</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nákup budov (hráč %1)</source>
        <translation>Buying Buildings (player %1)</translation>
    </message>
    <message>
        <source>Tuto budovu už máte.</source>
        <translation>You already have this building.</translation>
    </message>
    <message>
        <source>Umožní 2</source>
        <translation>Allows 2</translation>
    </message>
    <message>
        <source>Umožní 3/4</source>
        <translation>Allows 3/4</translation>
    </message>
    <message>
        <source>Umožní 5</source>
        <translation>Allows 5</translation>
    </message>
    <message>
        <source>Umožní špionáž</source>
        <translation>Allows espionage</translation>
    </message>
    <message>
        <source>Přidá ubyt místa</source>
        <translation>Adds housing</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nemáte dost peněz</source>
        <translation>You do not have enough money</translation>
    </message>
    <message>
        <source>Po koupi této budovy byste prohrál!!!</source>
        <translation>Buying this building would make you lose!!!</translation>
    </message>
</context>
<context>
    <name>CheatMenu</name>
    <message>
        <source>Váš protihráč použil cheaty!!!</source>
        <translation>Your opponent used cheats!!!</translation>
    </message>
    <message>
        <source>Ve prospěch hráče 1:</source>
        <translation>In favour of player 1:</translation>
    </message>
    <message>
        <source>Peníze + 10 000</source>
        <translation>Money + 10,000</translation>
    </message>
    <message>
        <source>Uzemí + 500</source>
        <translation>Land + 500</translation>
    </message>
    <message>
        <source>Ubytovací místa + 100</source>
        <translation>Housing + 100</translation>
    </message>
    <message>
        <source>Umožnit špionáž</source>
        <translation>Allow espionage</translation>
    </message>
    <message>
        <source>Ve prospěch hráče 2:</source>
        <translation>In favour of player 2:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cheaty</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Bylo použito příliš mnoho cheatů pro peníze, vracím peníze na 50</source>
        <translation>Too many money cheats were used, money goes back to 50</translation>
    </message>
    <message>
        <source>Bylo použito příliš mnoho cheatů pro území, vracím území na 500</source>
        <translation>Too many land cheats were used, land goes back to 500</translation>
    </message>
    <message>
        <source>Bylo použito příliš mnoho cheatů pro ubytovací místa, vracím místa  na 10</source>
        <translation>Too many housing cheats were used, housing goes back to 10</translation>
    </message>
    <message>
        <source>Použití cheatů není morální vůči spoluhráči,a navíc může poškodit vaši pozici a může způsobit kolaps hry.</source>
        <translation>Using cheats is not fair to your fellow player, and besides it may harm your position and may make the game collapse.</translation>
    </message>
</context>
<context>
    <name>ComputerTurn</name>
    <message>
        <source>Hraje %1</source>
        <translation>%1 is playing</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Zubr (Vojta) – programování, pravidla herního světa, budovy</source>
        <translation>Zubr (Vojta) – programming, the rules of the game&apos;s world, buildings</translation>
    </message>
    <message>
        <source>Navštivte webové stránky této hry - %1</source>
        <translation>Visit the game&apos;s web pages - %1</translation>
    </message>
    <message>
        <source>Autoři hry</source>
        <translation>The Game&apos;s Authors</translation>
    </message>
    <message>
        <source>Pravděpodobně máte nainstalován Internet Explorer v jiném adresáři, než předpokládá instalace, prosím otevřete si tuto stránku v prohlížeči, který používáte</source>
        <translation>Internet Explorer is probably installed in another folder than the installation expects; please open this page in the browser you use</translation>
    </message>
    <message>
        <source>Hru vytvořili:</source>
        <translation>The game was made by:</translation>
    </message>
    <message>
        <source>Kraken (Ondra) – jednotky</source>
        <translation>Kraken (Ondra) – units</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Diplomacy</name>
    <message>
        <source>Mír byl nabídnut</source>
        <translation>Peace was offered</translation>
    </message>
    <message>
        <source>Mír byl přijat</source>
        <translation>Peace was accepted</translation>
    </message>
    <message>
        <source>Mír byl odmítnut</source>
        <translation>Peace was refused</translation>
    </message>
    <message>
        <source>Poslat zprávu nepříteli:</source>
        <translation>Send the enemy a message:</translation>
    </message>
    <message>
        <source>ODESLAT</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>Nabídnout mír na </source>
        <translation>Offer peace for </translation>
    </message>
    <message>
        <source>kol za</source>
        <translation>turns for</translation>
    </message>
    <message>
        <source>peněz</source>
        <translation>money</translation>
    </message>
    <message>
        <source>Došlá zpráva:</source>
        <translation>Message received:</translation>
    </message>
    <message>
        <source>Systémové zprávy:</source>
        <translation>System messages:</translation>
    </message>
    <message>
        <source>Souhlasím</source>
        <translation>I agree</translation>
    </message>
    <message>
        <source>Nesouhlasím</source>
        <translation>I disagree</translation>
    </message>
    <message>
        <source>Zrušit nabídku míru</source>
        <translation>Withdraw the peace offer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diplomacie (hráč %1)</source>
        <translation>Diplomacy (player %1)</translation>
    </message>
    <message>
        <source>Zpráva odeslána</source>
        <translation>Message sent</translation>
    </message>
    <message>
        <source>Tuto nabídku nemůžete přijmout - je nesmyslná!!!</source>
        <translation>You cannot accept this offer - it makes no sense!!!</translation>
    </message>
    <message>
        <source>NEPOSÍLEJTE NESMYSLNÉ HLÁŠKY!!!</source>
        <translation>DO NOT SEND NONSENSE OFFERS!!!</translation>
    </message>
    <message>
        <source>Nabídka míru byla zrušena!</source>
        <translation>The peace offer was withdrawn!</translation>
    </message>
</context>
<context>
    <name>Encyclopedia</name>
    <message>
        <source>Krak-scorpion je obrovská krakatice napůl přeměněná ve škorpiona, proto se může pohybovat i po zemi. Má obstohnou bojovou sílu a je relativně levná, pro její vytváření nepotřebujete žádnou speciální budovu, takže je k dispozici hned od začátku.</source>
        <translation>The Krak-scorpion is a giant squid half turned into a scorpion, which is why it can move on land too. Its fighting strength is decent and it is fairly cheap; you need no special building to make it, so it is there for you from the very start.</translation>
    </message>
    <message>
        <source>Sup je odporná létající jednotka s dlouhým, holým krkem. Jeho bojová síla je do začátku vysoká, ale pro jeho výrobu je nutné zakoupit Hnízdo.</source>
        <translation>The Vulture is a hideous flying unit with a long, bare neck. Its fighting strength is high for a start, but to make it you have to buy a Nest.</translation>
    </message>
    <message>
        <source>Liška je dravé, mechanickými součástkami nabité, zvíře. Představuje nejlepší poměr mezi cenou a bojovou silou, proto se vyplatí investovat do doupěte, kde se liška vyrábí.</source>
        <translation>The Fox is a predator packed with mechanical parts. It gives the best ratio of price to fighting strength, so the Den, where the fox is made, is worth the investment.</translation>
    </message>
    <message>
        <source>Puma je černá dravá a mrštná šelma, její síla je téměř ničivá. Nevýhodou je jen o něco vyšší cena. Puma se vyrábí, stejně jako liška, v Doupěti.</source>
        <translation>The Puma is a black, fierce and agile beast whose strength is all but devastating. Its only drawback is a slightly higher price. Like the fox, the puma is made in the Den.</translation>
    </message>
    <message>
        <source>Medvěd je bezkonkurenčně neničivější jednotka ve hře. Jeho paže a drápy, vyztužené do absolutní pevnosti, jsou smrtící zbraně. Mědvěd se vyrábí v Brlohu</source>
        <translation>The Bear is by far the most destructive unit in the game. Its arms and claws, reinforced to absolute hardness, are deadly weapons. The bear is made in the Lair</translation>
    </message>
    <message>
        <source>Triffovolt je malá nenápadná kapradina šlehající kolem sebe elektrickými výhonky.</source>
        <translation>The Triffovolt is a small, inconspicuous fern lashing about itself with electric shoots.</translation>
    </message>
    <message>
        <source>Catterburn je zmutovaná housenka se dvěma hlavama, dštícími oheň</source>
        <translation>The Catterburn is a mutated caterpillar with two fire-breathing heads</translation>
    </message>
    <message>
        <source>Radioton je malá koule, vyzařující radioaktivitu, svou sílu je schopna usměrnit v jeden bod.</source>
        <translation>The Radioton is a small ball giving off radioactivity; it can focus its power on a single point.</translation>
    </message>
    <message>
        <source>Smrtící disk je kolem své osy rychlerotující disk, schopný vystřelit se proti nepříteli.</source>
        <translation>The Death Disc is a disc spinning fast about its axis that can hurl itself at the enemy.</translation>
    </message>
    <message>
        <source>Dvojčák je EXTRÉMĚ nebezpečná potvůrka, dokáže totiž útočit dvakrát za kolo. Je to způsobeno jeho dvěma trupy, které jednají samostatně.</source>
        <translation>The Twin is an EXTREMELY dangerous little beast: it can attack twice a turn. That comes from its two bodies, which act on their own.</translation>
    </message>
    <message>
        <source>Mechanický škorpion je středně velký škorpion nabitý nejlepšími obvody.. :-)</source>
        <translation>The Mechanical Scorpion is a medium-sized scorpion packed with the finest circuits.. :-)</translation>
    </message>
    <message>
        <source>Létající oko je normální oko (MECHANICKÉ) vyzařující za své zorničky [supersilné čočky (OPTICKÉ čočky)] laserový paprsek.</source>
        <translation>The Flying Eye is an ordinary eye (a MECHANICAL one) that shoots a laser beam from behind its pupil [super-strong lenses (OPTICAL lenses)].</translation>
    </message>
    <message>
        <source>Minigun mech je obrovská příšera nesoucí na rameni minigun a v pažích má zabudované bodáky.</source>
        <translation>The Minigun mech is a huge monster carrying a minigun on its shoulder, with bayonets built into its arms.</translation>
    </message>
    <message>
        <source>Raketomet-mech je mechanická potvůrka s raketometem</source>
        <translation>The Rocket-launcher-mech is a mechanical little beast with a rocket launcher</translation>
    </message>
    <message>
        <source>Naváděč útoku navádí laserový paprsek z vesmírné stanice přímo na cíl, fikaná věcička</source>
        <translation>The Strike Designator guides a laser beam from the space station straight onto its target – a cunning little gadget</translation>
    </message>
    <message>
        <source>Obří vážko-sršeň je vážka křížená se sršněm.</source>
        <translation>The giant Dragonfly-hornet is a dragonfly crossed with a hornet.</translation>
    </message>
    <message>
        <source>Mravenec je zmutovaná potvora s velkými kusadly. Její síla spočívá v neuvěřitelně nízké ceně (jen díky akční nabídce)</source>
        <translation>The Ant is a mutated beast with big mandibles. Its strength lies in its unbelievably low price (a special offer, while it lasts)</translation>
    </message>
    <message>
        <source>Mravkolev je nám známé zvířátko, akorát že ve větším provedení, ve skutečnosti v HODNĚ VĚTŠÍM provedení.</source>
        <translation>The Antlion is the little creature we all know, only in a bigger size – in fact, a LOT BIGGER size.</translation>
    </message>
    <message>
        <source>Roháč je obrovská potvora s kusadly, nechtěli byste se mezi ně dostat...</source>
        <translation>The Stag Beetle is a huge beast with mandibles; you would not want to get between them...</translation>
    </message>
    <message>
        <source>Hornet je velký sršeň s ještě větším žihadlem (není myšleno auto)</source>
        <translation>The Hornet is a big hornet with an even bigger sting (no, not the car)</translation>
    </message>
    <message>
        <source>Hnízdo umožňuje vyrábět Supa, cena, ani území které hnízdo zabírá nejsou nijak veliké, a jako jednotka do začátku je sup dobrý. Nezapomínejte, že nepřítel si také musí nějaké jednotky vyrábět...</source>
        <translation>The Nest lets you make the Vulture. Neither its price nor the land it takes is large, and the vulture is a good unit to start with. Don&apos;t forget that the enemy has to make his units too...</translation>
    </message>
    <message>
        <source>Doupě vám umožní přístup k nejvyváženější jednotce, za málo peněz dostanete lišku i pumu. Území je sice větší, i cena. Ale to je vyváženo dvěma dostupnými jednotkami.</source>
        <translation>The Den gives you the best-balanced unit: for little money you get both the fox and the puma. It takes more land, and it costs more, but that is made up for by the two units it makes.</translation>
    </message>
    <message>
        <source>V Brlohu se vyrábí nejsilnější jednotka hry - medvěd. Cena je sice vysoká, i nároky na území nejsou malé, nezapomínejte, že je to nejničivější jednotka hry...</source>
        <translation>The Lair makes the strongest unit of the game – the bear. Its price is high and it takes no little land, but don&apos;t forget that the bear is the most destructive unit of the game...</translation>
    </message>
    <message>
        <source>Orlí hnízdo vám umožní přístup ke špionáži. Vždy když budete chtít, orel se vznese a zjistí tak nejzákladnější nepřítelovy statistiky. Každý let orla stojí 25</source>
        <translation>The Eagle&apos;s Nest gives you espionage. Whenever you wish, the eagle soars up and finds out the enemy&apos;s most basic statistics. Each flight of the eagle costs 25</translation>
    </message>
    <message>
        <source>Bionora je zařízení pro ubytování jednotek. Je speciálně vivinuta tak, aby v ní mohl přebývat jak krak-scorpion tak i medvěd.</source>
        <translation>The Bionora houses units. It is specially designed so that the krak-scorpion and the bear alike can live in it.</translation>
    </message>
    <message>
        <source>Firecocon je zařízení pro líhnutí Catterburnů, odporných ohnivých housenek.</source>
        <translation>The Firecocon is where Catterburns, hideous fiery caterpillars, hatch.</translation>
    </message>
    <message>
        <source>Nukleolab slouží k vytváření smrtících disků a radiotonů. Pomocí ozáření se získá velice nebezpečná jednotka.</source>
        <translation>The Nukleolab makes death discs and radiotons. Irradiation turns out a very dangerous unit.</translation>
    </message>
    <message>
        <source>Mutagen-Lab slouží k vytváření Dvojčáků. Stojí sice dost, ale dvojčák se VYPLATÍ.</source>
        <translation>The Mutagen-Lab makes Twins. It costs a good deal, but the twin PAYS OFF.</translation>
    </message>
    <message>
        <source>Broučí líheň je líheň pro špionážní brouky, broka vyšlete a on vám poskytne základní info o nepříteli.Každý brouk stojí 25-</source>
        <translation>The Beetle Hatchery hatches spy beetles: send a beetle out and it brings you basic info about the enemy. Each beetle costs 25.</translation>
    </message>
    <message>
        <source>Radio-Komora slouží k ubytovávání vašich mimozemšťanů.</source>
        <translation>The Radio-Chamber houses your aliens.</translation>
    </message>
    <message>
        <source>Optolab slouží k vytváření létajících očí s laserovým pohledem.</source>
        <translation>The Optolab makes flying eyes with a laser gaze.</translation>
    </message>
    <message>
        <source>Výrobna mechů umožní vyrábět ja Raketometné mechy, tak i Minigunové mechy.</source>
        <translation>The Mech Factory makes both Rocket-launcher mechs and Minigun mechs.</translation>
    </message>
    <message>
        <source>Vesmírná stanice je rozsáhlá stavba, která vám umožní vyrábět naváděče útoků, navedou útok z této vesmírné stanice na vámi vybraný cíl.</source>
        <translation>The Space Station is a vast structure that lets you make strike designators, which guide a strike from this space station onto the target you choose.</translation>
    </message>
    <message>
        <source>Satelit vám umožní zistit základní informace o nepřátelské zemi. Každé zaměření satelitu stojí 25.</source>
        <translation>The Satellite lets you find out basic information about the enemy&apos;s country. Each aiming of the satellite costs 25.</translation>
    </message>
    <message>
        <source>Energy-Cube je dobíjecí základna pro vaše boty, každý bot musí mít svou.</source>
        <translation>The Energy-Cube is a charging base for your bots; every bot must have its own.</translation>
    </message>
    <message>
        <source>AntHiltonHill je nenápadný kopeček vytvářející smrtonosně levné zbraně.</source>
        <translation>The AntHiltonHill is an inconspicuous little hill turning out deadly cheap weapons.</translation>
    </message>
    <message>
        <source>V Underground-Pipe se líhnou ti nejodpornější z nejodpornějších.... Roháči a Mravkolvové...</source>
        <translation>In the Underground-Pipe the most hideous of the hideous hatch.... Stag Beetles and Antlions...</translation>
    </message>
    <message>
        <source>V Sršním Hnízdě se rodí relativně levný a silný bojovník, sršeň.</source>
        <translation>In the Hornets&apos; Nest a fairly cheap and strong fighter is born: the hornet.</translation>
    </message>
    <message>
        <source>Mosqit-Incubator v případě potřeby vypustí roj komárů, kteří prozkoumají nepřátelské území. Každý takový roj stojí 25.</source>
        <translation>When needed, the Mosqit-Incubator lets out a swarm of mosquitoes that scout the enemy&apos;s land. Each such swarm costs 25.</translation>
    </message>
    <message>
        <source>Bio-Hive je ubytovací jednotka pro vaše hmyzáky i hmyzačky.</source>
        <translation>The Bio-Hive is housing for your bugs, boys and girls alike.</translation>
    </message>
    <message>
        <source>Encyklopedie Jednotek</source>
        <translation>Unit Encyclopedia</translation>
    </message>
    <message>
        <source>Vojenská síla:</source>
        <translation>Military strength:</translation>
    </message>
    <message>
        <source>Encyklopedie Budov</source>
        <translation>Building Encyclopedia</translation>
    </message>
    <message>
        <source>Zabere území:</source>
        <translation>Land taken:</translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Espionage</name>
    <message>
        <source>Špionáž nelze zaplatit: peníze by klesly pod -32768. Nic nebylo zaplaceno.</source>
        <translation>Espionage cannot be paid for: the money would fall below -32768. Nothing was paid.</translation>
    </message>
    <message>
        <source>Nepřátelská Vojenská Síla:</source>
        <translation>Enemy Military Strength:</translation>
    </message>
    <message>
        <source>Nepřátelské území:</source>
        <translation>Enemy land:</translation>
    </message>
    <message>
        <source>Peníze nepřátel:</source>
        <translation>Enemy money:</translation>
    </message>
    <message>
        <source>Jméno nepřítele:</source>
        <translation>Enemy name:</translation>
    </message>
    <message>
        <source>Rasa nepřítele:</source>
        <translation>Enemy race:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Špionáž (hráč %1)</source>
        <translation>Espionage (player %1)</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Konec hry</source>
        <translation>End the Game</translation>
    </message>
    <message>
        <source>Opravdu chcete ukončit hru?</source>
        <translation>Do you really want to end the game?</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>GeneralFile</name>
    <message>
        <source> (chyba systému č. %1)</source>
        <translation> (system error no. %1)</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit, na jejím místě je soubor</source>
        <translation>the folder %1 cannot be made, there is a file in its place</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit, na místě složky %2 je soubor</source>
        <translation>the folder %1 cannot be made, there is a file in place of the folder %2</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit, chybí oprávnění</source>
        <translation>the folder %1 cannot be made, permission is missing</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit, disk je jen pro čtení</source>
        <translation>the folder %1 cannot be made, the disk is read-only</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit, na disku není dost místa</source>
        <translation>the folder %1 cannot be made, there is not enough room on the disk</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit%2</source>
        <translation>the folder %1 cannot be made%2</translation>
    </message>
    <message>
        <source>soubor %1 právě ukládá jiná kopie hry</source>
        <translation>another copy of the game is saving the file %1 right now</translation>
    </message>
    <message>
        <source>složka %1 zmizela</source>
        <translation>the folder %1 has disappeared</translation>
    </message>
    <message>
        <source>složku %1 nelze otevřít, chybí oprávnění</source>
        <translation>the folder %1 cannot be opened, permission is missing</translation>
    </message>
    <message>
        <source>složku %1 nelze otevřít%2</source>
        <translation>the folder %1 cannot be opened%2</translation>
    </message>
    <message>
        <source>místo souboru %1 je ve složce %2 jiná složka</source>
        <translation>in the folder %2 there is a folder in place of the file %1</translation>
    </message>
    <message>
        <source>soubor %1 je příliš velký</source>
        <translation>the file %1 is too large</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 is not a plain file</translation>
    </message>
    <message>
        <source>soubor %1 nelze přečíst, chybí oprávnění</source>
        <translation>the file %1 cannot be read, permission is missing</translation>
    </message>
    <message>
        <source>soubor %1 nelze přečíst, chyba čtení disku</source>
        <translation>the file %1 cannot be read, a disk read error</translation>
    </message>
    <message>
        <source>soubor %1 nelze přečíst%2</source>
        <translation>the file %1 cannot be read%2</translation>
    </message>
    <message>
        <source>soubor %1 by byl větší než %2 MiB a hra by ho pak už nepřečetla</source>
        <translation>the file %1 would be larger than %2 MiB and the game could no longer read it</translation>
    </message>
    <message>
        <source>soubor %1 je jen pro čtení</source>
        <translation>the file %1 is read-only</translation>
    </message>
    <message>
        <source>na disku není dost místa pro soubor %1</source>
        <translation>there is not enough room on the disk for the file %1</translation>
    </message>
    <message>
        <source>disk se složkou %1 je jen pro čtení</source>
        <translation>the disk with the folder %1 is read-only</translation>
    </message>
    <message>
        <source>do složky %1 nelze zapisovat, chybí oprávnění</source>
        <translation>the folder %1 cannot be written to, permission is missing</translation>
    </message>
    <message>
        <source>chyba zápisu na disk do souboru %1</source>
        <translation>a disk write error in the file %1</translation>
    </message>
    <message>
        <source>soubor %1 nelze zapsat%2</source>
        <translation>the file %1 cannot be written%2</translation>
    </message>
    <message>
        <source>jméno, klíč nebo hodnotu nelze do souboru zapsat</source>
        <translation>the name, a key or a value cannot be written into the file</translation>
    </message>
    <message>
        <source>Jméno generála obsahuje znak, který nelze uložit. Použijte česká nebo jiná středoevropská písmena, číslice a běžné znaky.</source>
        <translation>The general&apos;s name holds a character that cannot be saved. Use Czech or other Central European letters, digits and common characters.</translation>
    </message>
    <message>
        <source>Jméno generála nesmí obsahovat konec řádku ani jiný řídicí znak.</source>
        <translation>The general&apos;s name must not hold a line end or another control character.</translation>
    </message>
    <message>
        <source>Jméno generála nesmí obsahovat znaky [ ] ani =.</source>
        <translation>The general&apos;s name must not hold the characters [ ] or =.</translation>
    </message>
    <message>
        <source>Jméno generála nesmí začínat ani končit mezerou.</source>
        <translation>The general&apos;s name must not start or end with a space.</translation>
    </message>
    <message>
        <source>Jméno generála smí mít nejvýše 100 znaků.</source>
        <translation>The general&apos;s name may have at most 100 characters.</translation>
    </message>
    <message>
        <source>Jméno generála nesmí obsahovat znaky / a \ ani být &quot;..&quot;: podle jména se hledá obrázek generála ve složce Pictures.</source>
        <translation>The general&apos;s name must not hold the characters / and \ nor be &quot;..&quot;: the general&apos;s picture is looked for in the Pictures folder by his name.</translation>
    </message>
</context>
<context>
    <name>GeneralWindow</name>
    <message>
        <source>Podporučík</source>
        <translation>Second Lieutenant</translation>
    </message>
    <message>
        <source>Poručík</source>
        <translation>Lieutenant</translation>
    </message>
    <message>
        <source>Kapitán</source>
        <translation>Captain</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Plukovník</source>
        <translation>Colonel</translation>
    </message>
    <message>
        <source>Generál</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Nelze povýšit</source>
        <translation>No promotion</translation>
    </message>
    <message>
        <source>Nebyl nalezen obrázek, chcete-li zde mít svů obrázek, zkopírujte IKONU se jménem vašeho generála do složky Pictures</source>
        <translation>No picture was found; to have your own picture here, copy an ICON named after your general into the Pictures folder</translation>
    </message>
    <message>
        <source>Jméno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hodnost:</source>
        <translation>Rank:</translation>
    </message>
    <message>
        <source>Bodů</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Další povýšení:</source>
        <translation>Next promotion:</translation>
    </message>
    <message>
        <source>NO PICTURE</source>
        <translation>NO PICTURE</translation>
    </message>
    <message>
        <source>Jméno generála:</source>
        <translation>General&apos;s name:</translation>
    </message>
    <message>
        <source>Vyplňte i při vytváření nového, tak i při načítání generála</source>
        <translation>Fill it in both to make a new general and to load one</translation>
    </message>
    <message>
        <source>Načíst generála</source>
        <translation>Load General</translation>
    </message>
    <message>
        <source>Nový generál</source>
        <translation>New General</translation>
    </message>
    <message>
        <source>Uložit generála</source>
        <translation>Save General</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Generál (hráč %1)</source>
        <translation>General (player %1)</translation>
    </message>
    <message>
        <source>Generálové se ukládají do souboru %1</source>
        <translation>Generals are saved into the file %1</translation>
    </message>
    <message>
        <source>Vyplňte jméno generála!</source>
        <translation>Fill in the general&apos;s name!</translation>
    </message>
    <message>
        <source>Soubor s generály nelze přečíst: %1.</source>
        <translation>The file of generals cannot be read: %1.</translation>
    </message>
    <message>
        <source>Tento generál v seznamu není</source>
        <translation>This general is not in the list</translation>
    </message>
    <message>
        <source>Generál nemá jméno, nelze ho uložit. Vytvořte nového generála nebo načtěte uloženého.</source>
        <translation>The general has no name and cannot be saved. Make a new general or load a saved one.</translation>
    </message>
    <message>
        <source>Generála se nepodařilo uložit: %1. Uložení generálové zůstali beze změny.</source>
        <translation>The general could not be saved: %1. The saved generals stay unchanged.</translation>
    </message>
    <message>
        <source>Váš generál byl uložen</source>
        <translation>Your general was saved</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Průvodce hrou</source>
        <translation>Players&apos; guide</translation>
    </message>
    <message>
        <source>Průvodce hrou (zarvokan.html) se v adresáři hry nenašel.</source>
        <translation>The players&apos; guide (zarvokan.html) was not found in the game&apos;s folder.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Průběh hry</source>
        <translation>Game History</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Peníze</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Území</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Vojenská síla</source>
        <translation>Military strength</translation>
    </message>
    <message>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Player %1</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>Základní herní princip spočívá v udržení funkční ekonomiky a dostatku území. K tomu máš k dispozici různé nástroje. Musíš nakupovat jednotky, aby jsi se udržel bojeschopný, musíš nakupovat ubytovací místa, aby jsi měl kde ubytovávat své vojáky, musíš stavět doly, aby jsi měl vojáky z čeho platit aj. Nebojte se, zní to složitě, ale až si hru zahrajete tak poznáte jaká je to zábava.Na nepřítele můžeš zaútočit z různých pohnutek, třeba pro získání dalšího území, pro navýšení bodů svému generálovi, nebo prostě jen proto že tě štve. Můžes s ním ale uzavřít dohodu o neútočení, na kolik kol se jen rozhodnete, samozřejmě není to zadarmo a protihráč na to nemusí vůbec přistoupit. Nebudu to déle protahovat, a tak vám přeji dobrou zábavu a doufám, že se vám hra bude líbit. Jo a ješte P.S. Podmínky prohry:Váš výnos klesne pod -10 nebo vaše území klesne pod 100 tak pozor při nakupování jednotek a dolů!!!</source>
        <translation>The basic idea of the game is to keep a working economy and enough land. You have various tools for that. You must buy units to stay fit for battle, you must buy housing so that you have somewhere to house your soldiers, you must build mines so that you have something to pay your soldiers with, and so on. Don&apos;t worry, it sounds complicated, but once you play the game you will see what fun it is. You can attack the enemy for many reasons, say to win more land, to raise your general&apos;s points, or just because he annoys you. But you can also make a pact of non-aggression with him, for as many turns as you decide; of course it is not free, and your opponent need not agree to it at all. I won&apos;t drag this out any longer, so I wish you good fun and hope you will like the game. Oh, and P.S. how you lose: your income falls below -10 or your land falls below 100, so take care when buying units and mines!!!</translation>
    </message>
    <message>
        <source>Za tým Zarvokanu přeje hodně štěstí Vojta</source>
        <translation>For the Zarvokan team, good luck from Vojta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Úvod</source>
        <translation>Introduction</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Záznam rozehrané hry nelze přečíst (chyba systému č. %1), pokračovat v ní nelze.</source>
        <translation>The journal of the unfinished game cannot be read (system error no. %1); the game cannot be continued.</translation>
    </message>
    <message>
        <source>Záznam rozehrané hry je poškozený, pokračovat v ní nelze.</source>
        <translation>The journal of the unfinished game is damaged; the game cannot be continued.</translation>
    </message>
    <message>
        <source>Rozehranou hru zapsala jiná verze hry (%1, katalog ras %2) než tato (%3, katalog ras %4), pokračovat v ní nelze.</source>
        <translation>The unfinished game was written by another version of the game (%1, race catalog %2) than this one (%3, race catalog %4); it cannot be continued.</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>permission is missing</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>there is not enough room on the disk</translation>
    </message>
    <message>
        <source>na jejím místě je soubor</source>
        <translation>a file stands in its place</translation>
    </message>
    <message>
        <source>chyba systému č. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>Složku %1 nelze vytvořit, %2.</source>
        <translation>The folder %1 cannot be made, %2.</translation>
    </message>
    <message>
        <source>Do složky %1 nelze zapisovat, %2.</source>
        <translation>The folder %1 cannot be written to, %2.</translation>
    </message>
    <message>
        <source>Průběh hry už zapisuje jiná spuštěná kopie hry.</source>
        <translation>Another running copy of the game is already writing the game down.</translation>
    </message>
    <message>
        <source>Složku %1 nelze zamknout, %2.</source>
        <translation>The folder %1 cannot be locked, %2.</translation>
    </message>
    <message>
        <source>Záznam předchozí hry nelze uschovat, %1.</source>
        <translation>The journal of the previous game cannot be kept, %1.</translation>
    </message>
    <message>
        <source>Záznam %1 nelze uschovat jako %2, %3.</source>
        <translation>The journal %1 cannot be kept as %2, %3.</translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>Tutoriál, rok %1</source>
        <translation>Tutorial, year %1</translation>
    </message>
    <message>
        <source>%1 proti %2, rok %3</source>
        <translation>%1 against %2, year %3</translation>
    </message>
    <message>
        <source>%1 (%2) proti %3 (%4), rok %5</source>
        <translation>%1 (%2) against %3 (%4), year %5</translation>
    </message>
    <message>
        <source>Hru nelze uložit, její průběh se nezapisuje: %1</source>
        <translation>The game cannot be saved, it is not being written down: %1</translation>
    </message>
    <message>
        <source>Zadejte jméno, pod kterým se hra uloží.</source>
        <translation>Enter the name to save the game under.</translation>
    </message>
    <message>
        <source>Hra „%1“ už je uložena. Přepsat?</source>
        <translation>The game “%1” is already saved. Overwrite?</translation>
    </message>
    <message>
        <source>Přepsat</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hru nelze uložit do %1: %2.</source>
        <translation>The game cannot be saved into %1: %2.</translation>
    </message>
    <message>
        <source>nelze přečíst</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>neobsahuje hru</source>
        <translation>holds no game</translation>
    </message>
    <message>
        <source>hra je dohraná</source>
        <translation>the game is finished</translation>
    </message>
    <message>
        <source>neobsahuje rozehranou hru</source>
        <translation>holds no game in progress</translation>
    </message>
    <message>
        <source>nelze přehrát</source>
        <translation>cannot be played back</translation>
    </message>
    <message>
        <source>Žádná hra není uložena.</source>
        <translation>No game is saved.</translation>
    </message>
    <message>
        <source>Smazat uloženou hru „%1“?</source>
        <translation>Delete the saved game “%1”?</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Hru „%1“ nelze smazat: %2.</source>
        <translation>The game “%1” cannot be deleted: %2.</translation>
    </message>
    <message>
        <source>Hru „%1“ nelze otevřít: %2.</source>
        <translation>The game “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Rozehraná hra skončí; neuložená zůstane jen jako předchozí záznam (journal-previous.scenario). Otevřít hru „%1“?</source>
        <translation>The game in progress will end; unsaved, it stays only as the previous journal (journal-previous.scenario). Open the game “%1”?</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Jméno uložené hry:</source>
        <translation>Name of the saved game:</translation>
    </message>
    <message>
        <source>Uložit hru</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>%1, uloženo %2</source>
        <translation>%1, saved %2</translation>
    </message>
    <message>
        <source>Otevřít hru</source>
        <translation>Open Game</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>New Game</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Encyklopedie Jednotek</source>
        <translation>Unit Encyclopedia</translation>
    </message>
    <message>
        <source>Encyklopedie Budov</source>
        <translation>Building Encyclopedia</translation>
    </message>
    <message>
        <source>Encyklopedie Ras</source>
        <translation>Race Encyclopedia</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Uložit hru…</source>
        <translation>Save Game…</translation>
    </message>
    <message>
        <source>Otevřít hru…</source>
        <translation>Open Game…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pro návrat do menu klikněte na logo hry</source>
        <translation>To return to the menu, click the game&apos;s logo</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>NO TEXT</source>
        <translation>NO TEXT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Byl vám nabídnut mír na %1 kol za %2 peněz</source>
        <translation>You were offered peace for %1 turns for %2 money</translation>
    </message>
    <message>
        <source>Hodnota „%1“ je mimo rozsah -32768 až 32767, zůstává její poslední platná hodnota.</source>
        <translation>The value “%1” is outside the range -32768 to 32767; it keeps its last valid value.</translation>
    </message>
    <message>
        <source>Celková bojová síla hráče %1</source>
        <translation>Total military strength of player %1</translation>
    </message>
    <message>
        <source>Hodnota „%1“ nelze spočítat, zůstává její poslední platná hodnota.</source>
        <translation>The value “%1” cannot be computed; it keeps its last valid value.</translation>
    </message>
</context>
<context>
    <name>MineScreen</name>
    <message>
        <source>Mate dolu:</source>
        <translation>Your mines:</translation>
    </message>
    <message>
        <source>Nový důl stojí:</source>
        <translation>A new mine costs:</translation>
    </message>
    <message>
        <source>Nový důl zabere:</source>
        <translation>A new mine takes:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Koupit 1 důl</source>
        <translation>Buy 1 Mine</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nákup dolů (hráč %1)</source>
        <translation>Buying Mines (player %1)</translation>
    </message>
    <message>
        <source>Nový důl zabere (hráč %1)</source>
        <translation>A new mine takes (player %1)</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nemáte dost peněz</source>
        <translation>You do not have enough money</translation>
    </message>
    <message>
        <source>Po koupi tohoto dolu byste prohrál!!!</source>
        <translation>Buying this mine would make you lose!!!</translation>
    </message>
    <message>
        <source>Tento důl nelze koupit: hodnota by přesáhla rozsah -32768 až 32767.</source>
        <translation>This mine cannot be bought: a value would leave the range -32768 to 32767.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Jméno země hráče1:</source>
        <translation>Player 1&apos;s country:</translation>
    </message>
    <message>
        <source>Jméno země hráče2:</source>
        <translation>Player 2&apos;s country:</translation>
    </message>
    <message>
        <source>Rasa hráče1:</source>
        <translation>Player 1&apos;s race:</translation>
    </message>
    <message>
        <source>Rasa hráče2:</source>
        <translation>Player 2&apos;s race:</translation>
    </message>
    <message>
        <source>Začít hru</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>Za hráče 2 hraje počítač</source>
        <translation>The computer plays player 2</translation>
    </message>
    <message>
        <source>Za hráče 1 hraje počítač</source>
        <translation>The computer plays player 1</translation>
    </message>
    <message>
        <source>Úroveň počítače:</source>
        <translation>Computer level:</translation>
    </message>
    <message>
        <source>Jeden útok za kolo i v prvním roce</source>
        <translation>One attack a turn in the first year too</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Nevyplnil jste text 1. země</source>
        <translation>You have not filled in the 1st country&apos;s name</translation>
    </message>
    <message>
        <source>Nevyplnil jste jméno 2. země</source>
        <translation>You have not filled in the 2nd country&apos;s name</translation>
    </message>
    <message>
        <source>Není vybrána rasa</source>
        <translation>No race is chosen</translation>
    </message>
    <message>
        <source>Ve hře menu zobrazíte kliknutím na název země</source>
        <translation>In the game, click your country&apos;s name to show the menu</translation>
    </message>
    <message>
        <source>Začátečník</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Pokročilý</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Mistr</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>PauseScreen</name>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>dnes</source>
        <translation>today</translation>
    </message>
    <message>
        <source>včera</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>Konec záznamu hry je poškozený, hra bude pokračovat od posledního neporušeného místa.</source>
        <translation>The end of the game&apos;s journal is damaged; the game will go on from the last undamaged place.</translation>
    </message>
    <message>
        <source>Rozehraný tutoriál nebyl dokončen (rok %1),
naposledy hráno %2.</source>
        <translation>The tutorial in progress was not finished (year %1),
last played %2.</translation>
    </message>
    <message>
        <source>Chcete v něm pokračovat?</source>
        <translation>Do you want to continue it?</translation>
    </message>
    <message>
        <source>Rozehraná hra nebyla dokončena:
%1,
naposledy hráno %2.</source>
        <translation>The game in progress was not finished:
%1,
last played %2.</translation>
    </message>
    <message>
        <source>Chcete v ní pokračovat?</source>
        <translation>Do you want to continue it?</translation>
    </message>
    <message>
        <source>Záznam je uschován jako %1.</source>
        <translation>The journal is kept as %1.</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Hraje hráč %1</source>
        <translation>Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>záznam %1 nelze vytvořit.</source>
        <translation>the journal %1 cannot be made.</translation>
    </message>
    <message>
        <source>Průběh této hry se nebude zapisovat: %1 Po pádu programu v ní nepůjde pokračovat.</source>
        <translation>This game will not be written down: %1 After a crash of the program it cannot be continued.</translation>
    </message>
    <message>
        <source>Záznam %1 nelze zapsat.</source>
        <translation>The journal %1 cannot be written.</translation>
    </message>
    <message>
        <source>Záznam této hry se nevede.</source>
        <translation>No journal of this game is kept.</translation>
    </message>
    <message>
        <source>Uloženou hru nelze otevřít: %1</source>
        <translation>The saved game cannot be opened: %1</translation>
    </message>
    <message>
        <source>Průběh hry se dál nezapisuje, záznam %1 nelze zapsat, %2. Po pádu programu půjde ve hře pokračovat jen do tohoto místa.</source>
        <translation>The game is no longer written down, the journal %1 cannot be written, %2. After a crash of the program the game can be continued only up to this point.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Peněz:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Území:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Dolů:</source>
        <translation>Mines:</translation>
    </message>
    <message>
        <source>Ubytovacích míst celkem:</source>
        <translation>Housing in all:</translation>
    </message>
    <message>
        <source>Ubytovacích míst volných:</source>
        <translation>Housing free:</translation>
    </message>
    <message>
        <source>Výnos za měsíc:</source>
        <translation>Income a month:</translation>
    </message>
    <message>
        <source>Uplynulých let:</source>
        <translation>Years passed:</translation>
    </message>
    <message>
        <source>Mír do roku:</source>
        <translation>Peace until year:</translation>
    </message>
    <message>
        <source>NOVÁ ZPRÁVA</source>
        <translation>NEW MESSAGE</translation>
    </message>
    <message>
        <source>Ekonomika</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Nakoupit jednotky</source>
        <translation>Buy Units</translation>
    </message>
    <message>
        <source>Nakoupit doly</source>
        <translation>Buy Mines</translation>
    </message>
    <message>
        <source>Nakoupit uzemi</source>
        <translation>Buy Land</translation>
    </message>
    <message>
        <source>Nakoupit budovy</source>
        <translation>Buy Buildings</translation>
    </message>
    <message>
        <source>Bojové</source>
        <translation>Military</translation>
    </message>
    <message>
        <source>Zaútočit</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Křížení jednotek</source>
        <translation>Unit Crossing</translation>
    </message>
    <message>
        <source>Politika</source>
        <translation>Politics</translation>
    </message>
    <message>
        <source>Špionáž</source>
        <translation>Espionage</translation>
    </message>
    <message>
        <source>Diplomacie</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <source>Seznamy</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Seznam Jednotek</source>
        <translation>List of Units</translation>
    </message>
    <message>
        <source>Seznam Budov</source>
        <translation>List of Buildings</translation>
    </message>
    <message>
        <source>Seznam Ras</source>
        <translation>List of Races</translation>
    </message>
    <message>
        <source>Generál</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Nový tah</source>
        <translation>New Turn</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Ubytovacích míst volných hráče %1</source>
        <translation>Free housing of player %1</translation>
    </message>
    <message>
        <source>Výnos za měsíc hráče %1</source>
        <translation>Monthly income of player %1</translation>
    </message>
    <message>
        <source>Špionáž umožní budova „%1“.</source>
        <translation>The building “%1” makes espionage possible.</translation>
    </message>
    <message>
        <source>Platí mír do roku %1.</source>
        <translation>There is peace until year %1.</translation>
    </message>
    <message>
        <source>V prvním roce se útočit nedá.</source>
        <translation>There is no attacking in the first year.</translation>
    </message>
    <message>
        <source>V tomto tahu už jste útočil.</source>
        <translation>You have already attacked this turn.</translation>
    </message>
    <message>
        <source>Vítejte ve hře Zarvokan</source>
        <translation>Welcome to Zarvokan</translation>
    </message>
    <message>
        <source>Hraje hráč %1</source>
        <translation>Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>Peníze s výnosem za měsíc by přesáhly rozsah -32768 až 32767, tah nelze ukončit.</source>
        <translation>The money with the monthly income would leave the range -32768 to 32767; the turn cannot end.</translation>
    </message>
</context>
<context>
    <name>RaceEncyclopedia</name>
    <message>
        <source>Animalité jsou zmechovaná zvířata,mají velmi silnou jednotku a to medvěda. Jsou zaměřeni hlavně na boj</source>
        <translation>The Animalite are mechanized animals with one very strong unit, the bear. They are geared mainly for fighting</translation>
    </message>
    <message>
        <source>Alieni jsou slizcí mimozemšťané, zaměření na neinvazivní ovlivňování (nehledejte ve slovnících, znamená to, že psychicky ovlivňijí nepřítele).</source>
        <translation>The Alieni are slimy aliens geared to non-invasive influence (don&apos;t look it up in a dictionary: it means they work on the enemy&apos;s mind).</translation>
    </message>
    <message>
        <source>Spaceni jsou také mimozemšťané, ovšem lidští. K boji využívají hlavně roboty.Nejsilnější zbraní je Navaděč útoku, který navádí laser z vesmírné stanice. Jejich zaměření je hlavně technologického rázu.</source>
        <translation>The Spaceni are aliens too, but human ones. They fight mainly with robots. Their strongest weapon is the Strike Designator, which guides a laser from the space station. Their bent is mainly technological.</translation>
    </message>
    <message>
        <source>Insecti jsou obrovští hmyzáci. Jejich síla je v množství a jejich slabina je také v množství - potřebují spoustu území, které zrovna je stojí nejvíc....</source>
        <translation>The Insecti are giant insects. Their strength is in their numbers, and so is their weakness – they need lots of land, which happens to cost them the most....</translation>
    </message>
    <message>
        <source>Plat lidem:</source>
        <translation>Wages:</translation>
    </message>
    <message>
        <source>Počáteční území:</source>
        <translation>Starting land:</translation>
    </message>
    <message>
        <source>Cena za důl:</source>
        <translation>Mine price:</translation>
    </message>
    <message>
        <source>Výnos z dolu:</source>
        <translation>Mine yield:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Encyklopedie Ras</source>
        <translation>Race Encyclopedia</translation>
    </message>
</context>
<context>
    <name>Races</name>
    <message>
        <source>Zvyšuje počet ubyt. míst</source>
        <translation>Adds housing</translation>
    </message>
    <message>
        <source>Umožní špionáž</source>
        <translation>Allows espionage</translation>
    </message>
    <message>
        <source>Kraka-scorpion</source>
        <translation>Kraka-scorpion</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Vulture</translation>
    </message>
    <message>
        <source>Liška</source>
        <translation>Fox</translation>
    </message>
    <message>
        <source>Puma</source>
        <translation>Puma</translation>
    </message>
    <message>
        <source>Medvěd</source>
        <translation>Bear</translation>
    </message>
    <message>
        <source>Hnízdo</source>
        <translation>Nest</translation>
    </message>
    <message>
        <source>Umožní postavit supa</source>
        <translation>Allows building the Vulture</translation>
    </message>
    <message>
        <source>Doupě</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Umožní postavit lišku a pumu</source>
        <translation>Allows building the Fox and the Puma</translation>
    </message>
    <message>
        <source>Brloh</source>
        <translation>Lair</translation>
    </message>
    <message>
        <source>Umožní postavit medvěda</source>
        <translation>Allows building the Bear</translation>
    </message>
    <message>
        <source>Orlí hnízdo</source>
        <translation>Eagle&apos;s Nest</translation>
    </message>
    <message>
        <source>Bionora</source>
        <translation>Bionora</translation>
    </message>
    <message>
        <source>Triffovolt</source>
        <translation>Triffovolt</translation>
    </message>
    <message>
        <source>Catterburn</source>
        <translation>Catterburn</translation>
    </message>
    <message>
        <source>Radioton</source>
        <translation>Radioton</translation>
    </message>
    <message>
        <source>Smrtící disk</source>
        <translation>Death Disc</translation>
    </message>
    <message>
        <source>Dvojčák</source>
        <translation>Twin</translation>
    </message>
    <message>
        <source>Firecocon</source>
        <translation>Firecocon</translation>
    </message>
    <message>
        <source>Umožní postavit Catterburna</source>
        <translation>Allows building the Catterburn</translation>
    </message>
    <message>
        <source>Nukleolab</source>
        <translation>Nukleolab</translation>
    </message>
    <message>
        <source>Umožní postavit smrtící disk a radioton</source>
        <translation>Allows building the death disc and the radioton</translation>
    </message>
    <message>
        <source>Umožní postavit Smrtící disk a Radioton</source>
        <translation>Allows building the Death Disc and the Radioton</translation>
    </message>
    <message>
        <source>Mutagen-lab</source>
        <translation>Mutagen-lab</translation>
    </message>
    <message>
        <source>Umožní postavit dvojčáka</source>
        <translation>Allows building the twin</translation>
    </message>
    <message>
        <source>Umožní postavit Dvojčáka</source>
        <translation>Allows building the Twin</translation>
    </message>
    <message>
        <source>Broučí líheň</source>
        <translation>Beetle Hatchery</translation>
    </message>
    <message>
        <source>Radio-Komora</source>
        <translation>Radio-Chamber</translation>
    </message>
    <message>
        <source>Mechanický škorpion</source>
        <translation>Mechanical Scorpion</translation>
    </message>
    <message>
        <source>Létající oko</source>
        <translation>Flying Eye</translation>
    </message>
    <message>
        <source>Minigun-mech</source>
        <translation>Minigun-mech</translation>
    </message>
    <message>
        <source>Raketomet-mech</source>
        <translation>Rocket-launcher-mech</translation>
    </message>
    <message>
        <source>Naváděč útoku</source>
        <translation>Strike Designator</translation>
    </message>
    <message>
        <source>Optolab</source>
        <translation>Optolab</translation>
    </message>
    <message>
        <source>Umožní postavit Létající oko</source>
        <translation>Allows building the Flying Eye</translation>
    </message>
    <message>
        <source>Výrobna mechů</source>
        <translation>Mech Factory</translation>
    </message>
    <message>
        <source>Umožní postavit Raket. m. Minig. m.</source>
        <translation>Allows building Rocket-l. m., Minig. m.</translation>
    </message>
    <message>
        <source>Vesmírná stanice</source>
        <translation>Space Station</translation>
    </message>
    <message>
        <source>Umožní postavit Naváděč útoku</source>
        <translation>Allows building the Strike Designator</translation>
    </message>
    <message>
        <source>Satelit</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Energy-Cube</source>
        <translation>Energy-Cube</translation>
    </message>
    <message>
        <source>Vážko-sršeň</source>
        <translation>Dragonfly-hornet</translation>
    </message>
    <message>
        <source>Mravenec</source>
        <translation>Ant</translation>
    </message>
    <message>
        <source>Mravkolev</source>
        <translation>Antlion</translation>
    </message>
    <message>
        <source>Roháč</source>
        <translation>Stag Beetle</translation>
    </message>
    <message>
        <source>Hornet</source>
        <translation>Hornet</translation>
    </message>
    <message>
        <source>AntHiltonHill</source>
        <translation>AntHiltonHill</translation>
    </message>
    <message>
        <source>Umožní postavit Mravence</source>
        <translation>Allows building the Ant</translation>
    </message>
    <message>
        <source>Underground-pipe</source>
        <translation>Underground-pipe</translation>
    </message>
    <message>
        <source>Umožní postavit Roháče a Mravkolva</source>
        <translation>Allows building the Stag Beetle and the Antlion</translation>
    </message>
    <message>
        <source>Sršní hnízdo</source>
        <translation>Hornets&apos; Nest</translation>
    </message>
    <message>
        <source>Umožní postavit Sršně</source>
        <translation>Allows building the Hornet</translation>
    </message>
    <message>
        <source>Mosquit icubator</source>
        <translation>Mosquit icubator</translation>
    </message>
    <message>
        <source>Bio-Hive</source>
        <translation>Bio-Hive</translation>
    </message>
    <message>
        <source>EXTRA1</source>
        <translation>EXTRA1</translation>
    </message>
    <message>
        <source>EXTRA2</source>
        <translation>EXTRA2</translation>
    </message>
    <message>
        <source>EXTRA3</source>
        <translation>EXTRA3</translation>
    </message>
    <message>
        <source>EXTRA4</source>
        <translation>EXTRA4</translation>
    </message>
    <message>
        <source>EXTRA5</source>
        <translation>EXTRA5</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Umožní postavit EXTRA2</source>
        <translation>Allows building EXTRA2</translation>
    </message>
    <message>
        <source>Umožní postavit EXTRA3 a EXTRA4</source>
        <translation>Allows building EXTRA3 and EXTRA4</translation>
    </message>
    <message>
        <source>Umožní postavit EXTRA5</source>
        <translation>Allows building EXTRA5</translation>
    </message>
    <message>
        <source>Krak-scorpion</source>
        <translation>Krak-scorpion</translation>
    </message>
    <message>
        <source>Minigun mech</source>
        <translation>Minigun mech</translation>
    </message>
    <message>
        <source>Raketomet mech</source>
        <translation>Rocket-launcher mech</translation>
    </message>
    <message>
        <source>Underground pipe</source>
        <translation>Underground pipe</translation>
    </message>
    <message>
        <source>Mosquit incubator</source>
        <translation>Mosquit incubator</translation>
    </message>
</context>
<context>
    <name>SecretQuiz</name>
    <message>
        <source>Pat Quimbor</source>
        <translation>Pat Quimbor</translation>
    </message>
    <message>
        <source>Zofinela</source>
        <translation>Zofinela</translation>
    </message>
    <message>
        <source>Kólarův Ťuk</source>
        <translation>Kolar&apos;s Knock</translation>
    </message>
    <message>
        <source>Tarmokín</source>
        <translation>Tarmokin</translation>
    </message>
    <message>
        <source>Zbudlicová</source>
        <translation>Zbudlicova</translation>
    </message>
    <message>
        <source>Tak to gratuluju</source>
        <translation>Well, congratulations</translation>
    </message>
    <message>
        <source>Že ses dostal až sem, tak ti dám pár rad.....</source>
        <translation>Since you made it this far, I&apos;ll give you a few tips.....</translation>
    </message>
    <message>
        <source>1)Když budeš hrát za Insecty (mají nejlepší potenciál z celé hry) tak dej bacha na plat jednotkám!!</source>
        <translation>1) When you play the Insecti (they have the best potential in the whole game), watch out for your units&apos; wages!!</translation>
    </message>
    <message>
        <source>2)Animalite nejsou zase tak dobři.......</source>
        <translation>2) The Animalite aren&apos;t all that good.......</translation>
    </message>
    <message>
        <source>3)Hrát za Alieny doporučuji jen silným náturám (jsou výborní až v závěru hry, díky kříženému Dvojčákovi)</source>
        <translation>3) I recommend playing the Alieni only to strong natures (they only shine late in the game, thanks to the crossed Twin)</translation>
    </message>
    <message>
        <source>4)Křížení a generálové jsou až moc silné zbraně, původně jsem je do hry ani nechtěl dávat, ale při testech jsem zjistil, že lidém si volby křížení moc nevšímají....vy byste MOHLI být opatrnější.....</source>
        <translation>4) Crossing and generals are far too strong weapons; at first I didn&apos;t even want to put them in the game, but in testing I found that people hardly notice the crossing option....you COULD be more careful.....</translation>
    </message>
    <message>
        <source>No a nakonec cheaty: Klikneš li na počet peněz, objeví se otázka, odpovíš-li /zubri73/ (bez lomítek) dostaneš se do CHEAT menu, jenže POZOR spoluhráč pozná že si cheatoval, stejně jako by si to poznal ty!! (Jen pokud neznáte další cheat i proti tomu....tak si to přeberte - dá se na to přijít....)</source>
        <translation>And finally the cheats: click on your money and a question comes up; answer /zubri73/ (without the slashes) and you get into the CHEAT menu. But WATCH OUT: your fellow player will know you cheated, just as you would know it!! (Unless you know another cheat against that too....so work it out – it can be figured out....)</translation>
    </message>
    <message>
        <source>No a na závěr tohoto martýria tipů bych chtěl dodat že bonusová rasa se ve hře objeví, když hru spustíte s parametrem -zubri73</source>
        <translation>And to end this ordeal of tips I&apos;d like to add that the bonus race appears in the game when you start it with the parameter -zubri73</translation>
    </message>
    <message>
        <source>Tak, to stálo za těch pár otázeček, ne? No jestli ne tak už je to stejně jedno - mějte se</source>
        <translation>So, that was worth those few little questions, wasn&apos;t it? Well, if not, it doesn&apos;t matter now anyway – take care</translation>
    </message>
    <message>
        <source>Takový testík.......</source>
        <translation>A little quiz.......</translation>
    </message>
    <message>
        <source>Jak se jmenuje Harryho kamarád:</source>
        <translation>What is the name of Harry&apos;s friend:</translation>
    </message>
    <message>
        <source>A kamarádka? (Křestní jméno):</source>
        <translation>And his girl friend? (First name):</translation>
    </message>
    <message>
        <source>Jak se jmenuje obrané společenství proti Voldemortovi?</source>
        <translation>What is the defence society against Voldemort called?</translation>
    </message>
    <message>
        <source>Kolej Harryho Pottera:</source>
        <translation>Harry Potter&apos;s house:</translation>
    </message>
    <message>
        <source>Autorka knížek (Jen příjmení)</source>
        <translation>The books&apos; author (surname only)</translation>
    </message>
    <message>
        <source>TIPY:Když není uvedeno jinak, piš celá jména. Pozor na malá a velká písmena!!</source>
        <translation>TIPS: Unless told otherwise, write whole names. Mind capital and small letters!!</translation>
    </message>
    <message>
        <source>Zkusit</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>Ať žijí TARMOKÍNŠTÍ a Harry Potter!!!</source>
        <translation>Long live the TARMOKINS and Harry Potter!!!</translation>
    </message>
    <message>
        <source>Testík</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Ne, tak testík ti nevyšel - to nevadí zkus to jindy. Tuto obrazovku ukončíš klepnutím na logo Tarmokínu</source>
        <translation>No, you did not pass the quiz – never mind, try again some other time. You leave this screen by clicking the Tarmokin logo</translation>
    </message>
    <message>
        <source>Tak ať žijí!!!</source>
        <translation>Long may they live!!!</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TerritoryScreen</name>
    <message>
        <source>Mate uzemi:</source>
        <translation>Your land:</translation>
    </message>
    <message>
        <source>Kolik m2 uzemi koupite::</source>
        <translation>How many m² of land will you buy:</translation>
    </message>
    <message>
        <source>Bude to stat:</source>
        <translation>It will cost:</translation>
    </message>
    <message>
        <source>Koupit půdu</source>
        <translation>Buy Land</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nákup území (hráč %1)</source>
        <translation>Buying Land (player %1)</translation>
    </message>
    <message>
        <source>Nemáte dost peněz</source>
        <translation>You do not have enough money</translation>
    </message>
    <message>
        <source>Neplatná hodnota</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>TurnAccount</name>
    <message>
        <source>– zaútočil na %1. %2</source>
        <translation>– attacked %1. %2</translation>
    </message>
    <message>
        <source>– zpráva: %1</source>
        <translation>– message: %1</translation>
    </message>
    <message>
        <source>– poslal zprávu: %1</source>
        <translation>– sent a message: %1</translation>
    </message>
    <message>
        <source>Hráč %1 (%2) odehrál svůj tah: neútočil a neposlal žádnou zprávu.</source>
        <translation>Player %1 (%2) has played his turn: he did not attack and sent no message.</translation>
    </message>
    <message>
        <source>Hráč %1 (%2) odehrál svůj tah:</source>
        <translation>Player %1 (%2) has played his turn:</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Zde klikněte pro vstup do menu</source>
        <translation>Click here to enter the menu</translation>
    </message>
    <message>
        <source>Ukončit Tutorial</source>
        <translation>End Tutorial</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Mír do kola:</source>
        <translation>Peace until turn:</translation>
    </message>
    <message>
        <source>Na začátku máš k dispozici jen jednu jednotku, pro umožnění dalších je nutné postavit některé budovy.</source>
        <translation>At the start you have only one unit; to get others you have to put up some buildings.</translation>
    </message>
    <message>
        <source>V tomto menu můžete zvýšit statistiky vašim jednotkám za několikanásobek jejich ceny. Jednotce se zvýší statistiky a přitom její cena zůstane stejná.</source>
        <translation>In this menu you can raise your units&apos; statistics for several times their price. The unit&apos;s statistics go up while its price stays the same.</translation>
    </message>
    <message>
        <source>Zde si můžeš založi svého generála, ten ti bude, při vyších levelech poskytovat různá zvýhodnění vojáku aj. Můžeš také načíst již vytvořeného generála.</source>
        <translation>Here you can create your general, who at higher levels will give your soldiers various advantages and more. You can also load a general made before.</translation>
    </message>
    <message>
        <source>Diplomacie se používá ke komunikaci dvou hráčů.</source>
        <translation>Diplomacy is how the two players talk to each other.</translation>
    </message>
    <message>
        <source>Do menu se dá vstoupit kliknutí na Tutorial, v normální hře kliknutím na název země.</source>
        <translation>You enter the menu by clicking Tutorial; in a normal game, by clicking your country&apos;s name.</translation>
    </message>
    <message>
        <source>A nyní by jste prohrál</source>
        <translation>And now you would have lost</translation>
    </message>
    <message>
        <source>Další kolo</source>
        <translation>Next turn</translation>
    </message>
</context>
<context>
    <name>UnitScreen</name>
    <message>
        <source>Název jednotky:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Bojová síla jenotky:</source>
        <translation>Unit strength:</translation>
    </message>
    <message>
        <source>Počet vlastněných jednotek:</source>
        <translation>Units owned:</translation>
    </message>
    <message>
        <source>Cena za kus:</source>
        <translation>Price each:</translation>
    </message>
    <message>
        <source>Celková bojová síla:</source>
        <translation>Total strength:</translation>
    </message>
    <message>
        <source>Celkem jednotek:</source>
        <translation>Units in all:</translation>
    </message>
    <message>
        <source>Celkový plat jednotkám:</source>
        <translation>Total wages:</translation>
    </message>
    <message>
        <source>Peněz:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nákup jednotek (hráč %1)</source>
        <translation>Buying Units (player %1)</translation>
    </message>
    <message>
        <source>Tuto jednotku umožní budova „%1“.</source>
        <translation>The building “%1” allows this unit.</translation>
    </message>
    <message>
        <source>Bojová síla jednotky %1 hráče %2</source>
        <translation>Strength of unit %1 of player %2</translation>
    </message>
    <message>
        <source>Počet jednotek %1 hráče %2</source>
        <translation>Count of unit %1 of player %2</translation>
    </message>
    <message>
        <source>Celkem jednotek hráče %1</source>
        <translation>Units in all of player %1</translation>
    </message>
    <message>
        <source>Celkový plat jednotkám hráče %1</source>
        <translation>Total wages of player %1</translation>
    </message>
    <message>
        <source>TYP%1:</source>
        <translation>TYPE%1:</translation>
    </message>
    <message>
        <source>Koupit</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Na to nemáte dost peněz</source>
        <translation>You do not have enough money for that</translation>
    </message>
    <message>
        <source>Nemáte dost volných míst</source>
        <translation>You do not have enough free housing</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>UpgradeScreen</name>
    <message>
        <source>Vylepšit        </source>
        <translation>Upgrade        </translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Křížení jednotek (hráč %1)</source>
        <translation>Unit Crossing (player %1)</translation>
    </message>
    <message>
        <source>Tato jednotka už je vylepšená.</source>
        <translation>This unit is already upgraded.</translation>
    </message>
    <message>
        <source>Krak-Scorpiona</source>
        <translation>Krak-Scorpion</translation>
    </message>
    <message>
        <source>Supa</source>
        <translation>Vulture</translation>
    </message>
    <message>
        <source>Lišku</source>
        <translation>Fox</translation>
    </message>
    <message>
        <source>Pumu</source>
        <translation>Puma</translation>
    </message>
    <message>
        <source>Medvěda</source>
        <translation>Bear</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nemáte dost peněz</source>
        <translation>You do not have enough money</translation>
    </message>
    <message>
        <source>Toto křížení nelze provést: hodnota by přesáhla rozsah -32768 až 32767.</source>
        <translation>This crossing cannot be done: a value would leave the range -32768 to 32767.</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>Hráč 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Penez:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Uzemi:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Vojenska síla:</source>
        <translation>Military strength:</translation>
    </message>
    <message>
        <source>Výnos:</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>Dolů:</source>
        <translation>Mines:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Průběh hry</source>
        <translation>Game History</translation>
    </message>
    <message>
        <source>Konec hry</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>%1 je vítězná země!!!</source>
        <translation>%1 is the winning country!!!</translation>
    </message>
</context>
</TS>
