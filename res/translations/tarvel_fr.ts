<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Tarvel</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crée un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvre un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistre le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export the scores as a CSV file</source>
        <translation>Exporte les scores dans un fichier CSV</translation>
    </message>
    <message>
        <source>Export Scores</source>
        <translation>Exporter les scores</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprime le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu a&amp;vant impression</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Affiche des pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Change l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvre ce document</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitte l&apos;application&#xa0;; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Affiche ou masque la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Affiche ou masque la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Fenêtre de jeu</translation>
    </message>
    <message>
        <source>Show or hide the game window</source>
        <translation>Affiche ou masque la fenêtre de jeu</translation>
    </message>
    <message>
        <source>Toggle game window visibility</source>
        <translation>Afficher/masquer la fenêtre de jeu</translation>
    </message>
    <message>
        <source>Statistics window</source>
        <translation>Fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Show or hide the statistics window</source>
        <translation>Affiche ou masque la fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Toggle statistics window visibility</source>
        <translation>Afficher/masquer la fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Begin a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Abort the current game</source>
        <translation>Abandonne la partie en cours</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Configure game</source>
        <translation>Configurer le jeu</translation>
    </message>
    <message>
        <source>for ALL integers</source>
        <translation>pour TOUS les nombres de cercles</translation>
    </message>
    <message>
        <source>Show statistics for ALL integers</source>
        <translation>Afficher les statistiques pour TOUS les nombres de cercles</translation>
    </message>
    <message>
        <source>for CURRENT integer</source>
        <translation>pour le nombre de cercles ACTUEL</translation>
    </message>
    <message>
        <source>Show statistics for CURRENT integer</source>
        <translation>Afficher les statistiques pour le nombre de cercles ACTUEL</translation>
    </message>
    <message>
        <source>Show grid lines</source>
        <translation>Afficher le quadrillage</translation>
    </message>
    <message>
        <source>Show grid lines on statistics graph</source>
        <translation>Affiche le quadrillage sur le graphique des statistiques</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Afficher le quadrillage</translation>
    </message>
    <message>
        <source>&amp;About Tarvel ...</source>
        <translation>À &amp;propos de Tarvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Affiche les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>the Game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Help on the game</source>
        <translation>Aide sur le jeu</translation>
    </message>
    <message>
        <source>the Windows</source>
        <translation>Les fenêtres</translation>
    </message>
    <message>
        <source>Help on the windows</source>
        <translation>Aide sur les fenêtres</translation>
    </message>
    <message>
        <source>the Menus</source>
        <translation>Les menus</translation>
    </message>
    <message>
        <source>Help on the menus</source>
        <translation>Aide sur les menus</translation>
    </message>
    <message>
        <source>Memory concepts</source>
        <translation>Notions sur la mémoire</translation>
    </message>
    <message>
        <source>Some concepts about memory</source>
        <translation>Quelques notions sur la mémoire</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Affiche l&apos;aide sur les boutons, menus et fenêtres cliqués</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Affiche la liste des rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation>Affiche l&apos;aide sur la tâche ou la commande en cours</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Tarvel is fundamentally a game.   The object of the game is to remember and repeat a sequence of mouse-clicks within a group of circles.   Each turn, the computer will show you a sequence of choices from the group of circles, and then you must repeat the sequence, by clicking in the circles in the same order that they were shown to you.   On the first turn of the game, the sequence of choices is just one choice.   After each turn, the length of the sequence increases by 1.   Therefore, the second turn requires that you remember a sequence of two circles.

At the beginning of each turn, the large circle containing all of the others will flash blue to let you know that the sequence is about to be shown to you.   If you make click on the wrong circle while repeating the sequence, the wrong circle that you clicked will turn red, and the correct circle which you should have clicked will turn green.   At this point, the game is over and the statistics graphs will be updated to reflect the results of the game.   After the very first game played, the player is asked for a name, and the player statistics are saved to disk.

NOTE:  If the game doesn&apos;t seem to be responding properly, that is, if you click twice in a circle, but it only flashes one time, you may need to increase the double-click speed of your mouse.   To do this, open the mouse settings of your desktop, from its system settings or control center, and make the double-click speed much faster.

</source>
        <translation>Tarvel est avant tout un jeu.   Le but du jeu est de retenir et de reproduire une séquence de clics de souris dans un groupe de cercles.   À chaque tour, l&apos;ordinateur vous montre une séquence de choix parmi le groupe de cercles, puis vous devez reproduire la séquence en cliquant dans les cercles dans l&apos;ordre où ils vous ont été montrés.   Au premier tour de la partie, la séquence ne compte qu&apos;un seul choix.   Après chaque tour, la longueur de la séquence augmente de 1.   Le deuxième tour vous demande donc de retenir une séquence de deux cercles.

Au début de chaque tour, le grand cercle qui contient tous les autres clignote en bleu pour vous prévenir que la séquence va vous être montrée.   Si vous cliquez sur le mauvais cercle en reproduisant la séquence, le mauvais cercle sur lequel vous avez cliqué devient rouge, et le bon cercle, celui sur lequel vous auriez dû cliquer, devient vert.   La partie est alors terminée et les graphiques des statistiques sont mis à jour avec son résultat.   Après la toute première partie, le nom du joueur est demandé et ses statistiques sont enregistrées sur le disque.

REMARQUE&#xa0;:  Si le jeu semble ne pas répondre correctement, c&apos;est-à-dire si vous cliquez deux fois dans un cercle mais qu&apos;il ne clignote qu&apos;une fois, il vous faut peut-être augmenter la vitesse du double-clic de votre souris.   Pour cela, ouvrez les réglages de la souris de votre bureau, dans ses paramètres système ou son centre de contrôle, et rendez la vitesse du double-clic beaucoup plus rapide.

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
        <translation>Tarvel comprend les quatre fenêtres suivantes&#xa0;:

	1) Fenêtre de jeu&#xa0;:
Fenêtre qui montre les cercles et répond aux clics de souris dans les cercles.   La barre de défilement le long du bord droit de la fenêtre règle le nombre de cercles, c&apos;est-à-dire le nombre de possibilités pour chaque choix de la séquence.   Il peut y avoir de 2 à 27 possibilités pour chaque choix.   Je dis que les parties jouées avec des nombres différents de possibilités pour chaque choix sont jouées dans des MODES différents.   Il y a donc 25 MODES différents&#xa0;:  de 2 à 27.

	2) Fenêtre des statistiques du joueur&#xa0;:
Fenêtre qui montre les statistiques du joueur actuel sous forme de graphique.   Deux sortes de graphiques peuvent être affichées.   La première montre les statistiques des parties jouées dans tous les modes.   Le mode de la partie varie le long de l&apos;axe horizontal du graphique (nombre de cercles de la partie), et les scores de ces parties (longueur de la séquence) varient le long de l&apos;axe vertical.   La couleur de chaque carré indique combien de parties jouées dans un mode donné ont obtenu le même score.   L&apos;étendue des scores de chaque couleur se règle dans la boîte de dialogue de configuration, dans le menu Jeu.
La seconde sorte de graphique montre les statistiques de toutes les parties jouées dans le mode actuel.   Rappel&#xa0;: pour changer de mode, utilisez la barre de défilement de la fenêtre de jeu.   Ce graphique montre l&apos;historique chronologique des parties jouées dans le mode actuel.   Le temps varie le long de l&apos;axe horizontal (numéro de la partie), et les scores de ces parties (longueur de la séquence) varient le long de l&apos;axe vertical.

	3) Barre d&apos;outils&#xa0;:
Contient des boutons correspondant aux commandes de menu les plus utilisées.

	4) Barre d&apos;état&#xa0;:
Affiche un message qui décrit la commande de menu ou le bouton de la barre d&apos;outils en surbrillance.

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
        <translation>	Menu Fichier&#xa0;:
Gère l&apos;ouverture et l&apos;enregistrement du fichier de statistiques d&apos;un joueur.   Après chaque nouvelle partie, le fichier de statistiques est enregistré automatiquement.   Ce menu permet aussi d&apos;imprimer le graphique des statistiques actuel ou d&apos;en afficher l&apos;aperçu.

	Menu Jeu&#xa0;:
Gère le début, la fin et la configuration des parties.
Une nouvelle partie commence d&apos;un clic sur le bouton vert de la barre d&apos;outils marqué d&apos;un triangle, ou en choisissant «&#xa0;Nouvelle partie&#xa0;» dans le menu Jeu.   Une partie en cours peut être abandonnée avec l&apos;autre bouton vert, celui marqué d&apos;un carré, ou en choisissant «&#xa0;Abandonner&#xa0;» dans le menu Jeu.
Certains détails du jeu et des graphiques des statistiques se règlent dans une boîte de dialogue.   Pour l&apos;afficher, cliquez sur le bouton bleu clair de la barre d&apos;outils qui ressemble à une fenêtre, ou choisissez CONFIGURER dans le menu Jeu.

	Menu Affichage&#xa0;:
Gère la visibilité de chacune des quatre fenêtres.   La visibilité des fenêtres de jeu et de statistiques se règle aussi avec les deux boutons correspondants de la barre d&apos;outils.

	Menu Statistiques&#xa0;:
Règle le type de graphique affiché dans la fenêtre des statistiques.   Les boutons de la barre d&apos;outils portant les mots «&#xa0;one&#xa0;» et «&#xa0;all&#xa0;» permettent aussi de choisir le type de graphique.   La commande «&#xa0;Afficher le quadrillage&#xa0;» de ce menu et le bouton correspondant de la barre d&apos;outils décident si le graphique a un quadrillage.

</translation>
    </message>
    <message>
        <source>Tarvel demonstrates two principles governing our ability to remember a sequence of choices.

	1) Length:       A longer sequence of choices is more difficult to remember than a shorter sequence of choices.
	2) Complexity:   A sequence of N choices in which each choice involves many possibilities is more difficult to remember than a sequence of N choices in which each choice involves only a few possibilities.

Together these two factors create what I&apos;m calling the Tarvel.   The Tarvel looks like the right half of the ubiquitous bell curve.   When viewing the statistics graph for all modes, it is the curve that follows the highest scores for each mode beginning with mode 2 and increasing towards the higher modes.

</source>
        <translation>Tarvel illustre deux principes qui gouvernent notre capacité à retenir une séquence de choix.

	1) Longueur&#xa0;:    Une longue séquence de choix est plus difficile à retenir qu&apos;une courte séquence de choix.
	2) Complexité&#xa0;:  Une séquence de N choix dont chaque choix offre de nombreuses possibilités est plus difficile à retenir qu&apos;une séquence de N choix dont chaque choix n&apos;en offre que quelques-unes.

Ensemble, ces deux facteurs créent ce que j&apos;appelle le Tarvel.   Le Tarvel ressemble à la moitié droite de l&apos;omniprésente courbe en cloche.   Dans le graphique des statistiques de tous les modes, c&apos;est la courbe qui suit les meilleurs scores de chaque mode, en partant du mode 2 et en allant vers les modes supérieurs.

</translation>
    </message>
    <message>
        <source>The Game
</source>
        <translation>Le jeu
</translation>
    </message>
    <message>
        <source>The Windows
</source>
        <translation>Les fenêtres
</translation>
    </message>
    <message>
        <source>The Menus
</source>
        <translation>Les menus
</translation>
    </message>
    <message>
        <source>Memory Concepts
</source>
        <translation>Notions sur la mémoire
</translation>
    </message>
    <message>
        <source>Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.</source>
        <translation>Tarvel n&apos;a trouvé aucun affichage où ouvrir sa fenêtre (ni DISPLAY ni WAYLAND_DISPLAY ne sont définis)&#xa0;: lancez-le dans une session de bureau, sous xvfb-run, ou avec QT_QPA_PLATFORM=offscreen ou QT_QPA_PLATFORM=vnc.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Sélectionnez l&apos;objet sur lequel vous voulez de l&apos;aide</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été supprimées et le fichier INI (s&apos;il existait) a été effacé.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Les entrées du registre système (ou le fichier INI) n&apos;ont pas toutes été supprimées.</translation>
    </message>
    <message>
        <source>Tarvel Files (*.tvl)</source>
        <translation>Fichiers Tarvel (*.tvl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Usage: tarvel --export FILE.csv PLAYERFILE</source>
        <translation>Utilisation&#xa0;: tarvel --export FICHIER.csv FICHIER_JOUEUR</translation>
    </message>
    <message>
        <source>%1 is a player file: the scores are not written over it.</source>
        <translation>%1 est un fichier de joueur&#xa0;: les scores ne sont pas écrits par-dessus.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Too many files were open while accessing %1.</source>
        <translation>Trop de fichiers étaient ouverts lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez entrer au plus %1 caractères.</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verrouillage des majuscules</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verrouillage numérique</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt du défilement</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <source>The game window: watch the circles light up, then click them in the same order. The scroll bar beside it sets the number of circles between games. During a game the keys 1 to 9 and A to R stand for the circles too, in ring order; as with the mouse, a quick second press of the same key counts once.</source>
        <translation>La fenêtre de jeu&#xa0;: regardez les cercles s&apos;allumer, puis cliquez dessus dans le même ordre. La barre de défilement à côté règle le nombre de cercles entre les parties. Pendant une partie, les touches 1 à 9 et A à R désignent aussi les cercles, dans l&apos;ordre de l&apos;anneau&#xa0;; comme avec la souris, un second appui rapide sur la même touche ne compte qu&apos;une fois.</translation>
    </message>
    <message>
        <source>Circle %1 of %2</source>
        <translation>Cercle %1 sur %2</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Partie terminée&#xa0;: score %1</translation>
    </message>
    <message>
        <source>Game over: score %1. You pressed circle %2; circle %3 was expected.</source>
        <translation>Partie terminée&#xa0;: score %1. Vous avez appuyé sur le cercle %2&#xa0;; le cercle %3 était attendu.</translation>
    </message>
    <message>
        <source>Player statistics</source>
        <translation>Statistiques du joueur</translation>
    </message>
    <message>
        <source>The statistics window: your record as a graph. Drag it by its title bar and it returns to its place.</source>
        <translation>La fenêtre des statistiques&#xa0;: vos résultats sous forme de graphique. Faites-la glisser par sa barre de titre, et elle revient à sa place.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Usage: tarvel /p PLAYERFILE</source>
        <translation>Utilisation&#xa0;: tarvel /p FICHIER_JOUEUR</translation>
    </message>
    <message>
        <source>Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT</source>
        <translation>Utilisation&#xa0;: tarvel /pt FICHIER_JOUEUR IMPRIMANTE PILOTE PORT</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer.</translation>
    </message>
    <message>
        <source>The printer %1 was not found.</source>
        <translation>L&apos;imprimante %1 est introuvable.</translation>
    </message>
    <message>
        <source>The graph could not be printed on %1.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>About Tarvel</source>
        <translation>À propos de Tarvel</translation>
    </message>
    <message>
        <source>Tarvel 1.0</source>
        <translation>Tarvel 1.0</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Enter the player&apos;s name:</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>%1 already holds a player record. Replace it with this one?</source>
        <translation>%1 contient déjà les résultats d&apos;un joueur. Les remplacer par ceux-ci&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a player record. Replace it?</source>
        <translation>%1 existe déjà et n&apos;est pas un fichier de joueur. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Game configuration</source>
        <translation>Configuration du jeu</translation>
    </message>
    <message>
        <source>Pause between members of the sequence:</source>
        <translation>Pause entre les éléments de la séquence&#xa0;:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Show sequence length during game play:    </source>
        <translation>Afficher la longueur de la séquence&#xa0;:    </translation>
    </message>
    <message>
        <source>Each color in the statistics graph represents this many games:</source>
        <translation>Nombre de parties que représente chaque couleur du graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez entrer un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez entrer un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>N-Circle Games</source>
        <translation>Parties à N cercles</translation>
    </message>
    <message>
        <source>%1-Circle Game</source>
        <translation>Parties à %1 cercles</translation>
    </message>
    <message>
        <source>number of circles in game</source>
        <translation>nombre de cercles de la partie</translation>
    </message>
    <message>
        <source>game</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>%1 circles: games %2, best score %3</source>
        <translation>%1 cercles&#xa0;: %2 parties, meilleur score %3</translation>
    </message>
    <message>
        <source>%1 circles: no games</source>
        <translation>%1 cercles&#xa0;: aucune partie</translation>
    </message>
    <message>
        <source>games %1, best score %2, last score %3</source>
        <translation>%1 parties, meilleur score %2, dernier score %3</translation>
    </message>
    <message>
        <source>no games</source>
        <translation>aucune partie</translation>
    </message>
    <message>
        <source>:/res/axislabel.png</source>
        <extracomment>The picture of the graph&apos;s vertical title, &quot;sequence length&quot; read upwards, 13 x 121 pixels: a language&apos;s own is axislabel_&lt;language&gt;.png.</extracomment>
        <translation>:/res/axislabel_fr.png</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play each circle&apos;s tone as it lights or is pressed, and a low tone for a wrong press</source>
        <translation>Joue le son de chaque cercle quand il s&apos;allume ou qu&apos;on le clique, et un son grave pour un mauvais clic</translation>
    </message>
    <message>
        <source>Marks for Colours</source>
        <translation>Repères de couleur</translation>
    </message>
    <message>
        <source>Mark a wrong press with a white cross in the red circle and a white ring in the green one</source>
        <translation>Marque un mauvais clic d&apos;une croix blanche dans le cercle rouge et d&apos;un anneau blanc dans le vert</translation>
    </message>
    <message>
        <source>Tarvel cannot reach the display %1 that the environment names: run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.</source>
        <translation>Tarvel ne peut pas joindre l&apos;affichage %1 que désigne l&apos;environnement&#xa0;: lancez-le dans une session de bureau, sous xvfb-run, ou avec QT_QPA_PLATFORM=offscreen ou QT_QPA_PLATFORM=vnc.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot hold a record.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et ne peut donc pas contenir les résultats d&apos;un joueur.</translation>
    </message>
    <message>
        <source>%1 is too large to open.</source>
        <translation>%1 est trop volumineux pour être ouvert.</translation>
    </message>
    <message>
        <source>Please enter a name: the record is saved in a file of that name.</source>
        <translation>Veuillez saisir un nom&#xa0;: les résultats sont enregistrés dans un fichier de ce nom.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot;: the record is saved in a file of that name.</source>
        <translation>Un nom ne peut pas contenir «&#xa0;/&#xa0;»&#xa0;: les résultats sont enregistrés dans un fichier de ce nom.</translation>
    </message>
    <message>
        <source>%1 names a folder: the record is saved in a file of the name, so please enter another.</source>
        <translation>%1 est le nom d&apos;un dossier&#xa0;: les résultats sont enregistrés dans un fichier de ce nom, veuillez donc en saisir un autre.</translation>
    </message>
    <message>
        <source>&amp;Export Scores...</source>
        <translation>E&amp;xporter les scores...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>Tarvel game</source>
        <translation>Jeu Tarvel</translation>
    </message>
    <message>
        <source>%1 circles, score %2: %3 games</source>
        <translation>%1 cercles, score %2&#xa0;: %3 parties</translation>
    </message>
    <message>
        <source>%1 circles, score %2: 1 game</source>
        <translation>%1 cercles, score %2&#xa0;: 1 partie</translation>
    </message>
    <message>
        <source>game %1: score %2</source>
        <translation>partie %1&#xa0;: score %2</translation>
    </message>
    <message>
        <source>Usage: tarvel [FILE]
       tarvel /p FILE
       tarvel /pt FILE PRINTER DRIVER PORT
       tarvel --export FILE.csv FILE
       tarvel /Unregister
       tarvel --help | --version
FILE is a player file; after -- every argument names a file.</source>
        <translation>Utilisation&#xa0;: tarvel [FICHIER]
       tarvel /p FICHIER
       tarvel /pt FICHIER IMPRIMANTE PILOTE PORT
       tarvel --export FICHIER.csv FICHIER
       tarvel /Unregister
       tarvel --help | --version
FICHIER est un fichier de joueur&#xa0;; après -- chaque argument désigne un fichier.</translation>
    </message>
    <message>
        <source>tarvel: unknown option %1</source>
        <translation>tarvel&#xa0;: option inconnue %1</translation>
    </message>
</context>
</TS>
