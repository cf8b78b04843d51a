<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tarvel</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Erstellt ein neues Dokument</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Öffnet ein bestehendes Dokument</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export the scores as a CSV file</source>
        <translation>Exportiert die Ergebnisse als CSV-Datei</translation>
    </message>
    <message>
        <source>Export Scores</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Druckt das aktive Dokument</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Zeigt ganze Seiten an</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Ändert den Drucker und die Druckoptionen</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Blendet die Symbolleiste ein oder aus</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Blendet die Statusleiste ein oder aus</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Spielfenster</translation>
    </message>
    <message>
        <source>Show or hide the game window</source>
        <translation>Blendet das Spielfenster ein oder aus</translation>
    </message>
    <message>
        <source>Toggle game window visibility</source>
        <translation>Spielfenster ein/aus</translation>
    </message>
    <message>
        <source>Statistics window</source>
        <translation>Statistikfenster</translation>
    </message>
    <message>
        <source>Show or hide the statistics window</source>
        <translation>Blendet das Statistikfenster ein oder aus</translation>
    </message>
    <message>
        <source>Toggle statistics window visibility</source>
        <translation>Statistikfenster ein/aus</translation>
    </message>
    <message>
        <source>Begin a new game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Spiel abbrechen</translation>
    </message>
    <message>
        <source>Abort the current game</source>
        <translation>Bricht das laufende Spiel ab</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Configure game</source>
        <translation>Spiel konfigurieren</translation>
    </message>
    <message>
        <source>for ALL integers</source>
        <translation>für ALLE Kreisanzahlen</translation>
    </message>
    <message>
        <source>Show statistics for ALL integers</source>
        <translation>Statistik für ALLE Kreisanzahlen anzeigen</translation>
    </message>
    <message>
        <source>for CURRENT integer</source>
        <translation>für die AKTUELLE Kreisanzahl</translation>
    </message>
    <message>
        <source>Show statistics for CURRENT integer</source>
        <translation>Statistik für die AKTUELLE Kreisanzahl anzeigen</translation>
    </message>
    <message>
        <source>Show grid lines</source>
        <translation>Gitterlinien anzeigen</translation>
    </message>
    <message>
        <source>Show grid lines on statistics graph</source>
        <translation>Zeigt Gitterlinien im Statistikdiagramm</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Gitter anzeigen</translation>
    </message>
    <message>
        <source>&amp;About Tarvel ...</source>
        <translation>Ü&amp;ber Tarvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>the Game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Help on the game</source>
        <translation>Hilfe zum Spiel</translation>
    </message>
    <message>
        <source>the Windows</source>
        <translation>Die Fenster</translation>
    </message>
    <message>
        <source>Help on the windows</source>
        <translation>Hilfe zu den Fenstern</translation>
    </message>
    <message>
        <source>the Menus</source>
        <translation>Die Menüs</translation>
    </message>
    <message>
        <source>Help on the menus</source>
        <translation>Hilfe zu den Menüs</translation>
    </message>
    <message>
        <source>Memory concepts</source>
        <translation>Gedächtniskonzepte</translation>
    </message>
    <message>
        <source>Some concepts about memory</source>
        <translation>Einige Konzepte zum Gedächtnis</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Listet die Hilfethemen auf</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation>Zeigt Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl an</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tarvel is fundamentally a game.   The object of the game is to remember and repeat a sequence of mouse-clicks within a group of circles.   Each turn, the computer will show you a sequence of choices from the group of circles, and then you must repeat the sequence, by clicking in the circles in the same order that they were shown to you.   On the first turn of the game, the sequence of choices is just one choice.   After each turn, the length of the sequence increases by 1.   Therefore, the second turn requires that you remember a sequence of two circles.

At the beginning of each turn, the large circle containing all of the others will flash blue to let you know that the sequence is about to be shown to you.   If you make click on the wrong circle while repeating the sequence, the wrong circle that you clicked will turn red, and the correct circle which you should have clicked will turn green.   At this point, the game is over and the statistics graphs will be updated to reflect the results of the game.   After the very first game played, the player is asked for a name, and the player statistics are saved to disk.

NOTE:  If the game doesn&apos;t seem to be responding properly, that is, if you click twice in a circle, but it only flashes one time, you may need to increase the double-click speed of your mouse.   To do this, open the mouse settings of your desktop, from its system settings or control center, and make the double-click speed much faster.

</source>
        <translation>Tarvel ist im Grunde ein Spiel.   Ziel des Spiels ist es, sich eine Folge von Mausklicks in einer Gruppe von Kreisen zu merken und sie zu wiederholen.   In jeder Runde zeigt Ihnen der Computer eine Folge von Kreisen aus der Gruppe, und dann müssen Sie die Folge wiederholen, indem Sie die Kreise in derselben Reihenfolge anklicken, in der sie Ihnen gezeigt wurden.   In der ersten Runde des Spiels besteht die Folge aus nur einem Kreis.   Nach jeder Runde wird die Folge um 1 länger.   In der zweiten Runde müssen Sie sich also eine Folge von zwei Kreisen merken.

Zu Beginn jeder Runde blinkt der große Kreis, der alle anderen enthält, blau auf, um Ihnen anzukündigen, dass die Folge gleich gezeigt wird.   Wenn Sie beim Wiederholen der Folge auf den falschen Kreis klicken, wird der falsche Kreis, den Sie angeklickt haben, rot, und der richtige Kreis, den Sie hätten anklicken sollen, grün.   Damit ist das Spiel vorbei, und die Statistikdiagramme werden mit dem Ergebnis des Spiels aktualisiert.   Nach dem allerersten Spiel wird der Spieler nach seinem Namen gefragt, und seine Statistik wird auf der Festplatte gespeichert.

HINWEIS:  Wenn das Spiel nicht richtig zu reagieren scheint, wenn also ein Kreis nur einmal aufleuchtet, obwohl Sie zweimal hineingeklickt haben, müssen Sie vielleicht die Doppelklickgeschwindigkeit Ihrer Maus erhöhen.   Öffnen Sie dazu die Mauseinstellungen Ihres Desktops, in seinen Systemeinstellungen oder seinem Kontrollzentrum, und stellen Sie die Doppelklickgeschwindigkeit deutlich schneller ein.

</translation>
    </message>
    <message>
        <source>Tarvel contains the following four windows:

	1) Game window:
Window which shows the circles and responds to mouse-clicks in the circles.   The scroll-bar along the right edge of the window controls the number of circles, or the number of possibilities for each choice in the sequence.   There can be as few as 2 possibilities for each choice and as many as 27.   I say that games played with different numbers of possibilities for each choice are played in different MODES.   There are therefore 25 different MODES:  2 through 27.

	2) Player statistics window:
Window showing statistics about the current player in the form of a graph.   Two different kinds of graphs can be displayed.   The first kind shows the statistics for games played in every mode.   The mode of the game changes along the horizontal axis of the graph (number of circles in game), and the scores for these games (sequence length) change along the vertical axis.   The color of each square indicates how many games played in a certain mode had the same score.   The range of scores for each color can be changed in the configuration dialog box found under the game menu.
The second type of graph which can be displayed shows the statistics for all games played in the current mode.   Remember, to change modes, use the scroll bar in the game window.   This graph shows a chronological history of the games played in the current mode.   Time changes along the horizontal axis (game number), and the scores for these games (sequence length) change along the vertical axis.

	3) Toolbar window:
Contains buttons corresponding to the commonly used menu items.

	4) Status window:
Displays a text message describing the high-lighted menu item or toolbar button.

</source>
        <translation>Tarvel besteht aus den folgenden vier Fenstern:

	1) Spielfenster:
Fenster, das die Kreise zeigt und auf Mausklicks in die Kreise reagiert.   Die Bildlaufleiste am rechten Rand des Fensters bestimmt die Anzahl der Kreise, also die Anzahl der Möglichkeiten für jede Wahl in der Folge.   Es kann 2 bis 27 Möglichkeiten für jede Wahl geben.   Spiele mit unterschiedlich vielen Möglichkeiten für jede Wahl nenne ich Spiele in verschiedenen MODI.   Es gibt also 25 verschiedene MODI:  2 bis 27.

	2) Fenster der Spielerstatistik:
Fenster, das die Statistik des aktuellen Spielers als Diagramm zeigt.   Zwei Arten von Diagrammen können angezeigt werden.   Die erste Art zeigt die Statistik der Spiele in allen Modi.   Entlang der waagerechten Achse des Diagramms ändert sich der Modus des Spiels (Anzahl der Kreise im Spiel), entlang der senkrechten Achse ändern sich die Ergebnisse dieser Spiele (Länge der Folge).   Die Farbe jedes Quadrats gibt an, wie viele Spiele in einem bestimmten Modus dasselbe Ergebnis hatten.   Wie viele Ergebnisse jede Farbe umfasst, lässt sich im Konfigurationsdialog im Menü Spiel einstellen.
Die zweite Art von Diagramm zeigt die Statistik aller Spiele im aktuellen Modus.   Zur Erinnerung: Den Modus ändern Sie mit der Bildlaufleiste im Spielfenster.   Dieses Diagramm zeigt den zeitlichen Verlauf der Spiele im aktuellen Modus.   Entlang der waagerechten Achse ändert sich die Zeit (Nummer des Spiels), entlang der senkrechten Achse ändern sich die Ergebnisse dieser Spiele (Länge der Folge).

	3) Symbolleiste:
Enthält Schaltflächen für die häufig benutzten Menüpunkte.

	4) Statusleiste:
Zeigt eine Meldung an, die den markierten Menüpunkt oder die markierte Schaltfläche der Symbolleiste beschreibt.

</translation>
    </message>
    <message>
        <source>	File menu:
Controls the opening and saving of a player&apos;s statistics file.   After each new game, the statistics file is automatically saved.   Printing or previewing the current statistics graph can also be selected.

	Game menu:
Controls the starting, ending, and configuration of games.
A new game can be started by clicking on the green toolbar button with the triangle in it, or else by selecting &apos;new&apos; from the game menu.   A game in progress can be aborted using the other green toolbar button with the square in it, or else by selecting &apos;abort&apos; from the game menu.
Certain details of the game play and graphing of statistics can be controlled from a dialog box.   To see the dialog box, click on the light-blue toolbar button which looks like a window, or else select CONFIGURE from the game menu.

	View menu:
Controls the visibility of each of the four windows.   The visibility of the game and statistics windows can also be controlled using the two corresponding toolbar buttons.

	Statistics menu:
Controls the type of graph being displayed in the statistics window.   The toolbar buttons with the words &apos;one&apos; and &apos;all&apos; can also be used to select the type of graph.   Whether the graph has grid lines can be controlled using the &apos;configure&apos; item in this menu and its corresponding toolbar button.

</source>
        <translation>	Menü Datei:
Steuert das Öffnen und Speichern der Statistikdatei eines Spielers.   Nach jedem neuen Spiel wird die Statistikdatei automatisch gespeichert.   Außerdem kann das aktuelle Statistikdiagramm gedruckt oder in der Seitenansicht betrachtet werden.

	Menü Spiel:
Steuert Beginn, Ende und Konfiguration der Spiele.
Ein neues Spiel beginnt mit einem Klick auf die grüne Schaltfläche mit dem Dreieck in der Symbolleiste oder mit &apos;Neues Spiel&apos; im Menü Spiel.   Ein laufendes Spiel lässt sich mit der anderen grünen Schaltfläche, der mit dem Quadrat, oder mit &apos;Abbrechen&apos; im Menü Spiel abbrechen.
Einige Einzelheiten des Spielablaufs und der Statistikdiagramme lassen sich in einem Dialogfeld einstellen.   Um es zu öffnen, klicken Sie auf die hellblaue Schaltfläche der Symbolleiste, die wie ein Fenster aussieht, oder wählen Sie KONFIGURIEREN im Menü Spiel.

	Menü Ansicht:
Steuert die Sichtbarkeit jedes der vier Fenster.   Die Sichtbarkeit des Spielfensters und des Statistikfensters lässt sich auch mit den beiden zugehörigen Schaltflächen der Symbolleiste steuern.

	Menü Statistik:
Bestimmt die Art des Diagramms im Statistikfenster.   Auch mit den Schaltflächen der Symbolleiste mit den Wörtern &apos;one&apos; und &apos;all&apos; lässt sich die Art des Diagramms wählen.   Ob das Diagramm Gitterlinien hat, bestimmen der Menüpunkt &apos;Gitterlinien anzeigen&apos; in diesem Menü und die zugehörige Schaltfläche der Symbolleiste.

</translation>
    </message>
    <message>
        <source>Tarvel demonstrates two principles governing our ability to remember a sequence of choices.

	1) Length:       A longer sequence of choices is more difficult to remember than a shorter sequence of choices.
	2) Complexity:   A sequence of N choices in which each choice involves many possibilities is more difficult to remember than a sequence of N choices in which each choice involves only a few possibilities.

Together these two factors create what I&apos;m calling the Tarvel.   The Tarvel looks like the right half of the ubiquitous bell curve.   When viewing the statistics graph for all modes, it is the curve that follows the highest scores for each mode beginning with mode 2 and increasing towards the higher modes.

</source>
        <translation>Tarvel zeigt zwei Grundsätze, die unsere Fähigkeit bestimmen, uns eine Folge von Entscheidungen zu merken.

	1) Länge:        Eine längere Folge von Entscheidungen ist schwerer zu merken als eine kürzere Folge von Entscheidungen.
	2) Komplexität:  Eine Folge von N Entscheidungen, bei der jede Entscheidung viele Möglichkeiten bietet, ist schwerer zu merken als eine Folge von N Entscheidungen, bei der jede Entscheidung nur wenige Möglichkeiten bietet.

Zusammen ergeben diese beiden Faktoren das, was ich das Tarvel nenne.   Das Tarvel sieht aus wie die rechte Hälfte der allgegenwärtigen Glockenkurve.   Im Statistikdiagramm für alle Modi ist es die Kurve, die den höchsten Ergebnissen jedes Modus folgt, beginnend mit Modus 2 und weiter zu den höheren Modi.

</translation>
    </message>
    <message>
        <source>The Game
</source>
        <translation>Das Spiel
</translation>
    </message>
    <message>
        <source>The Windows
</source>
        <translation>Die Fenster
</translation>
    </message>
    <message>
        <source>The Menus
</source>
        <translation>Die Menüs
</translation>
    </message>
    <message>
        <source>Memory Concepts
</source>
        <translation>Gedächtniskonzepte
</translation>
    </message>
    <message>
        <source>Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.</source>
        <translation>Tarvel hat keinen Bildschirm gefunden, auf dem es sein Fenster öffnen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): Starten Sie es in einer Desktop-Sitzung, unter xvfb-run oder mit QT_QPA_PLATFORM=offscreen oder QT_QPA_PLATFORM=vnc.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Wählen Sie ein Objekt, zu dem Sie Hilfe erhalten möchten</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Systemregistrierung wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nicht alle Einträge in der Systemregistrierung (oder die INI-Datei) wurden entfernt.</translation>
    </message>
    <message>
        <source>Tarvel Files (*.tvl)</source>
        <translation>Tarvel-Dateien (*.tvl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Usage: tarvel --export FILE.csv PLAYERFILE</source>
        <translation>Aufruf: tarvel --export DATEI.csv SPIELERDATEI</translation>
    </message>
    <message>
        <source>%1 is a player file: the scores are not written over it.</source>
        <translation>%1 ist eine Spielerdatei: Die Ergebnisse werden nicht darüber geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>Too many files were open while accessing %1.</source>
        <translation>Beim Zugriff auf %1 waren zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Geben Sie bitte höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen-Taste</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
    <message>
        <source>The game window: watch the circles light up, then click them in the same order. The scroll bar beside it sets the number of circles between games. During a game the keys 1 to 9 and A to R stand for the circles too, in ring order; as with the mouse, a quick second press of the same key counts once.</source>
        <translation>Das Spielfenster: Sehen Sie zu, wie die Kreise aufleuchten, und klicken Sie sie dann in derselben Reihenfolge an. Die Bildlaufleiste daneben legt zwischen den Spielen die Anzahl der Kreise fest. Während eines Spiels stehen auch die Tasten 1 bis 9 und A bis R für die Kreise, in der Reihenfolge des Rings; wie bei der Maus zählt ein schnelles zweites Drücken derselben Taste nur einmal.</translation>
    </message>
    <message>
        <source>Circle %1 of %2</source>
        <translation>Kreis %1 von %2</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Spiel vorbei: Ergebnis %1</translation>
    </message>
    <message>
        <source>Game over: score %1. You pressed circle %2; circle %3 was expected.</source>
        <translation>Spiel vorbei: Ergebnis %1. Sie haben Kreis %2 gedrückt; erwartet war Kreis %3.</translation>
    </message>
    <message>
        <source>Player statistics</source>
        <translation>Spielerstatistik</translation>
    </message>
    <message>
        <source>The statistics window: your record as a graph. Drag it by its title bar and it returns to its place.</source>
        <translation>Das Statistikfenster: Ihre Ergebnisse als Diagramm. Ziehen Sie es an seiner Titelleiste, und es kehrt an seinen Platz zurück.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Usage: tarvel /p PLAYERFILE</source>
        <translation>Aufruf: tarvel /p SPIELERDATEI</translation>
    </message>
    <message>
        <source>Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT</source>
        <translation>Aufruf: tarvel /pt SPIELERDATEI DRUCKER TREIBER ANSCHLUSS</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es ist kein Drucker vorhanden, auf dem gedruckt werden kann.</translation>
    </message>
    <message>
        <source>The printer %1 was not found.</source>
        <translation>Der Drucker %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The graph could not be printed on %1.</source>
        <translation>Das Diagramm konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>About Tarvel</source>
        <translation>Über Tarvel</translation>
    </message>
    <message>
        <source>Tarvel 1.0</source>
        <translation>Tarvel 1.0</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Enter the player&apos;s name:</source>
        <translation>Name des Spielers:</translation>
    </message>
    <message>
        <source>%1 already holds a player record. Replace it with this one?</source>
        <translation>%1 enthält bereits die Ergebnisse eines Spielers. Durch diese ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a player record. Replace it?</source>
        <translation>%1 existiert bereits und ist keine Spielerdatei. Ersetzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Game configuration</source>
        <translation>Spielkonfiguration</translation>
    </message>
    <message>
        <source>Pause between members of the sequence:</source>
        <translation>Pause zwischen den Kreisen der Folge:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Show sequence length during game play:    </source>
        <translation>Folgenlänge im Spiel anzeigen:    </translation>
    </message>
    <message>
        <source>Each color in the statistics graph represents this many games:</source>
        <translation>So viele Spiele stellt jede Farbe im Statistikdiagramm dar:</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Geben Sie bitte eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Geben Sie bitte eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Geben Sie bitte eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>N-Circle Games</source>
        <translation>Spiele mit N Kreisen</translation>
    </message>
    <message>
        <source>%1-Circle Game</source>
        <translation>Spiele mit %1 Kreisen</translation>
    </message>
    <message>
        <source>number of circles in game</source>
        <translation>Anzahl der Kreise im Spiel</translation>
    </message>
    <message>
        <source>game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>%1 circles: games %2, best score %3</source>
        <translation>%1 Kreise: %2 Spiele, bestes Ergebnis %3</translation>
    </message>
    <message>
        <source>%1 circles: no games</source>
        <translation>%1 Kreise: keine Spiele</translation>
    </message>
    <message>
        <source>games %1, best score %2, last score %3</source>
        <translation>%1 Spiele, bestes Ergebnis %2, letztes Ergebnis %3</translation>
    </message>
    <message>
        <source>no games</source>
        <translation>keine Spiele</translation>
    </message>
    <message>
        <source>:/res/axislabel.png</source>
        <extracomment>The picture of the graph&apos;s vertical title, &quot;sequence length&quot; read upwards, 13 x 121 pixels: a language&apos;s own is axislabel_&lt;language&gt;.png.</extracomment>
        <translation>:/res/axislabel_de.png</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play each circle&apos;s tone as it lights or is pressed, and a low tone for a wrong press</source>
        <translation>Spielt den Ton jedes Kreises, wenn er aufleuchtet oder gedrückt wird, und einen tiefen Ton bei einem falschen Klick</translation>
    </message>
    <message>
        <source>Marks for Colours</source>
        <translation>Farbmarkierungen</translation>
    </message>
    <message>
        <source>Mark a wrong press with a white cross in the red circle and a white ring in the green one</source>
        <translation>Kennzeichnet einen falschen Klick mit einem weißen Kreuz im roten und einem weißen Ring im grünen Kreis</translation>
    </message>
    <message>
        <source>Tarvel cannot reach the display %1 that the environment names: run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.</source>
        <translation>Tarvel kann den Bildschirm %1, den die Umgebung nennt, nicht erreichen: Starten Sie es in einer Desktop-Sitzung, unter xvfb-run oder mit QT_QPA_PLATFORM=offscreen oder QT_QPA_PLATFORM=vnc.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot hold a record.</source>
        <translation>%1 ist keine reguläre Datei und kann daher keine Ergebnisse eines Spielers enthalten.</translation>
    </message>
    <message>
        <source>%1 is too large to open.</source>
        <translation>%1 ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>Please enter a name: the record is saved in a file of that name.</source>
        <translation>Geben Sie bitte einen Namen ein: Die Ergebnisse werden in einer Datei dieses Namens gespeichert.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot;: the record is saved in a file of that name.</source>
        <translation>Ein Name darf kein „/“ enthalten: Die Ergebnisse werden in einer Datei dieses Namens gespeichert.</translation>
    </message>
    <message>
        <source>%1 names a folder: the record is saved in a file of the name, so please enter another.</source>
        <translation>%1 ist der Name eines Ordners: Die Ergebnisse werden in einer Datei dieses Namens gespeichert, geben Sie daher bitte einen anderen ein.</translation>
    </message>
    <message>
        <source>&amp;Export Scores...</source>
        <translation>Ergebnisse e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sie sind dran</translation>
    </message>
    <message>
        <source>Tarvel game</source>
        <translation>Tarvel-Spiel</translation>
    </message>
    <message>
        <source>%1 circles, score %2: %3 games</source>
        <translation>%1 Kreise, Ergebnis %2: %3 Spiele</translation>
    </message>
    <message>
        <source>%1 circles, score %2: 1 game</source>
        <translation>%1 Kreise, Ergebnis %2: 1 Spiel</translation>
    </message>
    <message>
        <source>game %1: score %2</source>
        <translation>Spiel %1: Ergebnis %2</translation>
    </message>
    <message>
        <source>Usage: tarvel [FILE]
       tarvel /p FILE
       tarvel /pt FILE PRINTER DRIVER PORT
       tarvel --export FILE.csv FILE
       tarvel /Unregister
       tarvel --help | --version
FILE is a player file; after -- every argument names a file.</source>
        <translation>Aufruf: tarvel [DATEI]
       tarvel /p DATEI
       tarvel /pt DATEI DRUCKER TREIBER ANSCHLUSS
       tarvel --export DATEI.csv DATEI
       tarvel /Unregister
       tarvel --help | --version
DATEI ist eine Spielerdatei; nach -- benennt jedes Argument eine Datei.</translation>
    </message>
    <message>
        <source>tarvel: unknown option %1</source>
        <translation>tarvel: unbekannte Option %1</translation>
    </message>
</context>
</TS>
