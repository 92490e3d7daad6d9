<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupsWindow</name>
    <message>
        <source>circuit %1 (%2), track and sky</source>
        <translation>circuit %1 (%2), piste et ciel</translation>
    </message>
    <message>
        <source>absent (the editor made it)</source>
        <translation>absent (créé par l&apos;éditeur)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The game&apos;s file is its original.</source>
        <translation>Le fichier du jeu est l&apos;original.</translation>
    </message>
    <message>
        <source>The game&apos;s file holds what the editor last wrote.</source>
        <translation>Le fichier du jeu contient ce que l&apos;éditeur y a écrit en dernier.</translation>
    </message>
    <message>
        <source>Another program (or the game) changed the file since the editor&apos;s last write; restoring it puts the original back over that change.</source>
        <translation>Un autre programme (ou le jeu) a modifié le fichier depuis la dernière écriture de l&apos;éditeur ; le restaurer remet l&apos;original par-dessus cette modification.</translation>
    </message>
    <message>
        <source>unchanged since kept</source>
        <translation>inchangé depuis la sauvegarde</translation>
    </message>
    <message>
        <source>changed by the editor</source>
        <translation>modifié par l&apos;éditeur</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>modifié ailleurs</translation>
    </message>
    <message>
        <source>Kept originals</source>
        <translation>Originaux conservés</translation>
    </message>
    <message>
        <source>Put the chosen originals back into the game</source>
        <translation>Remettre dans le jeu les originaux choisis</translation>
    </message>
    <message>
        <source>Put every kept original back into the game</source>
        <translation>Remettre dans le jeu tous les originaux conservés</translation>
    </message>
    <message>
        <source>Check every kept copy against its SHA-256</source>
        <translation>Vérifier chaque copie conservée avec son SHA-256</translation>
    </message>
    <message>
        <source>Read the states of the game&apos;s files again</source>
        <translation>Relire l&apos;état des fichiers du jeu</translation>
    </message>
    <message>
        <source>Original of</source>
        <translation>Original de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Kept on</source>
        <translation>Conservé le</translation>
    </message>
    <message>
        <source>Kept before</source>
        <translation>Conservé avant</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Conservés dans %1</translation>
    </message>
    <message>
        <source>The kept originals could not be read.</source>
        <translation>Les originaux conservés n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The list of the game&apos;s kept originals could not be read; nothing was changed.</source>
        <translation>La liste des originaux conservés du jeu n&apos;a pas pu être lue ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No original is kept yet: the editor keeps each file&apos;s original before it first changes the file.</source>
        <translation>Aucun original n&apos;est encore conservé : l&apos;éditeur conserve l&apos;original de chaque fichier avant de le modifier pour la première fois.</translation>
    </message>
    <message>
        <source>1 original kept</source>
        <translation>1 original conservé</translation>
    </message>
    <message>
        <source>%1 originals kept</source>
        <translation>%1 originaux conservés</translation>
    </message>
    <message>
        <source>%1, %2 changed elsewhere since the editor&apos;s last write</source>
        <translation>%1, dont %2 modifiés ailleurs depuis la dernière écriture de l&apos;éditeur</translation>
    </message>
    <message>
        <source>kept copy missing or damaged</source>
        <translation>copie conservée absente ou abîmée</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Sur cet ordinateur : %1</translation>
    </message>
    <message>
        <source>VERIFY found the kept copy of this original missing or damaged, so it cannot be restored</source>
        <translation>VÉRIFIER a trouvé la copie conservée de cet original absente ou abîmée : il ne peut pas être restauré</translation>
    </message>
    <message>
        <source>Kept at %1 (UTC)</source>
        <translation>Conservé à %1 (UTC)</translation>
    </message>
    <message>
        <source>the other %1</source>
        <translation>les %1 autres</translation>
    </message>
    <message>
        <source>Changed elsewhere since the editor&apos;s last write (by another program, or by the game):</source>
        <translation>Modifié ailleurs depuis la dernière écriture de l&apos;éditeur (par un autre programme ou par le jeu) :</translation>
    </message>
    <message>
        <source>Restoring puts the original back over that change, which is then lost.</source>
        <translation>La restauration remet l&apos;original par-dessus cette modification, qui est alors perdue.</translation>
    </message>
    <message>
        <source>Yes: restore it.
No: leave it as it is.</source>
        <translation>Oui : le restaurer.
Non : le laisser tel quel.</translation>
    </message>
    <message>
        <source>Yes: restore them.
No: leave them as they are.</source>
        <translation>Oui : les restaurer.
Non : les laisser tels quels.</translation>
    </message>
    <message>
        <source>Yes: restore it as well as %1.
No: leave it as it is and restore %1.</source>
        <translation>Oui : le restaurer ainsi que %1.
Non : le laisser tel quel et restaurer %1.</translation>
    </message>
    <message>
        <source>Yes: restore them as well as %1.
No: leave them as they are and restore %1.</source>
        <translation>Oui : les restaurer ainsi que %1.
Non : les laisser tels quels et restaurer %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Restored: %1.</source>
        <translation>Restauré : %1.</translation>
    </message>
    <message>
        <source>Left as they are: %1.</source>
        <translation>Laissés tels quels : %1.</translation>
    </message>
    <message>
        <source>The original was not restored.</source>
        <translation>L&apos;original n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <source>Not every original was restored. Restored before the failure:</source>
        <translation>Tous les originaux n&apos;ont pas été restaurés. Restaurés avant l&apos;échec :</translation>
    </message>
    <message>
        <source>The car pictures were extracted from the restored archive, but the selected car cannot be shown.</source>
        <translation>Les images des voitures ont été extraites de l&apos;archive restaurée, mais la voiture choisie ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>The original chosen was changed together with another by one action (a wave and the bank record that describes it), and one is wrong without the other:</source>
        <translation>L&apos;original choisi a été modifié avec un autre par une même action (un son et l&apos;entrée de la banque de sons qui le décrit), et l&apos;un est faux sans l&apos;autre :</translation>
    </message>
    <message>
        <source>Yes: restore both together.
No: restore nothing.</source>
        <translation>Oui : restaurer les deux ensemble.
Non : ne rien restaurer.</translation>
    </message>
    <message>
        <source>Yes: restore all %1 together.
No: restore nothing.</source>
        <translation>Oui : restaurer les %1 ensemble.
Non : ne rien restaurer.</translation>
    </message>
    <message>
        <source>All kept originals are intact.</source>
        <translation>Tous les originaux conservés sont intacts.</translation>
    </message>
    <message>
        <source>1 kept original is missing or damaged: %1</source>
        <translation>1 original conservé est absent ou abîmé : %1</translation>
    </message>
    <message>
        <source>%1 kept originals are missing or damaged: %2</source>
        <translation>%1 originaux conservés sont absents ou abîmés : %2</translation>
    </message>
    <message>
        <source>It cannot be restored. What was found (in %1):</source>
        <translation>Il ne peut pas être restauré. Ce qui a été trouvé (dans %1) :</translation>
    </message>
    <message>
        <source>The kept copies could not be checked.</source>
        <translation>Les copies conservées n&apos;ont pas pu être vérifiées.</translation>
    </message>
    <message>
        <source>Not every mod was removed, so no original was restored.</source>
        <translation>Tous les mods n&apos;ont pas été retirés : aucun original n&apos;a donc été restauré.</translation>
    </message>
</context>
<context>
    <name>CarSetPreview</name>
    <message>
        <source>The car set cannot be loaded; nothing was changed.</source>
        <translation>Le jeu de voitures ne peut pas être chargé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Gridwerk - Load a car set</source>
        <translation>Gridwerk - Charger un jeu de voitures</translation>
    </message>
    <message>
        <source>car %1 (%2)</source>
        <translation>voiture %1 (%2)</translation>
    </message>
    <message>
        <source>the set&apos;s picture</source>
        <translation>l&apos;image du jeu de voitures</translation>
    </message>
    <message>
        <source>the same picture (unchanged)</source>
        <translation>la même image (inchangée)</translation>
    </message>
    <message numerus="yes">
        <source>A car set holds the twelve car pictures. Loading it writes them over the car pictures in %1; the game&apos;s archive changes when the cars are then inserted (INSERT ALL).
%n of the twelve differ from the pictures there now.</source>
        <translation>
            <numerusform>Un jeu de voitures contient les douze images des voitures. Le charger les écrit par-dessus les images des voitures dans %1 ; l&apos;archive du jeu change quand les voitures sont ensuite insérées (TOUT INSÉRER).
%n des douze diffère des images actuelles.</numerusform>
            <numerusform>Un jeu de voitures contient les douze images des voitures. Le charger les écrit par-dessus les images des voitures dans %1 ; l&apos;archive du jeu change quand les voitures sont ensuite insérées (TOUT INSÉRER).
%n des douze diffèrent des images actuelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;LOAD CARSET</source>
        <translation>&amp;CHARGER LE JEU</translation>
    </message>
    <message>
        <source>The car set was not loaded whole.</source>
        <translation>Le jeu de voitures n&apos;a pas été chargé en entier.</translation>
    </message>
</context>
<context>
    <name>CarsPage</name>
    <message>
        <source>Car picture</source>
        <translation>Image de la voiture</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Écuries</translation>
    </message>
    <message>
        <source>This may take up to 2 min</source>
        <translation>Cela peut prendre jusqu&apos;à 2 min</translation>
    </message>
    <message>
        <source>Focus holder</source>
        <translation>Porteur du focus</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSÉRER - </translation>
    </message>
    <message>
        <source>The picture of this car could not be shown.

</source>
        <translation>L&apos;image de cette voiture n&apos;a pas pu être affichée.

</translation>
    </message>
    <message>
        <source>Select Replacement Car bitmap for image </source>
        <translation>Choisir le bitmap de remplacement de la voiture pour l&apos;image </translation>
    </message>
    <message>
        <source>car picture</source>
        <translation>image de la voiture</translation>
    </message>
    <message>
        <source>Save Current CAR Image </source>
        <translation>Enregistrer l&apos;image de la VOITURE actuelle </translation>
    </message>
    <message>
        <source>Open new CARSET</source>
        <translation>Ouvrir un nouveau JEU DE VOITURES</translation>
    </message>
    <message>
        <source>Save Current CARSET</source>
        <translation>Enregistrer le JEU DE VOITURES actuel</translation>
    </message>
    <message>
        <source>An error has occured whilst trying to perform this task. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Une erreur s&apos;est produite pendant cette tâche. Vous n&apos;avez probablement pas extrait les fichiers nécessaires dans le dossier f1datab/voitures/. Vérifiez que vous avez extrait le contenu de  &apos;f1rstex.zip&apos;  dans ce dossier</translation>
    </message>
    <message>
        <source>Once Conversion is Completed then click OK to Insert into Game</source>
        <translation>Une fois la conversion terminée, cliquez sur OK pour insérer dans le jeu</translation>
    </message>
</context>
<context>
    <name>ConversionPreview</name>
    <message>
        <source>Original picture</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Picture as the game gets it</source>
        <translation>Image telle que le jeu la reçoit</translation>
    </message>
    <message>
        <source>transparent colour %1,%2,%3</source>
        <translation>couleur transparente %1,%2,%3</translation>
    </message>
    <message>
        <source>Transparent parts show over a checkerboard; in the game they show in the %1.</source>
        <translation>Les parties transparentes apparaissent sur un damier ; dans le jeu elles apparaissent dans la %1.</translation>
    </message>
    <message>
        <source>Transparent parts show in the %1, as in the game.</source>
        <translation>Les parties transparentes apparaissent dans la %1, comme dans le jeu.</translation>
    </message>
    <message>
        <source>Converting </source>
        <translation>Conversion de </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>Cannot be used: </source>
        <translation>Inutilisable : </translation>
    </message>
    <message>
        <source>as the file is, 24 bits</source>
        <translation>tel quel, 24 bits</translation>
    </message>
    <message>
        <source>The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has f1rspal.exe convert it.</source>
        <translation>L&apos;option 24 bits est cochée : OUVRIR copie ce bitmap tel quel, et INSÉRER le fait convertir par f1rspal.exe.</translation>
    </message>
    <message>
        <source>%1, %2 bits, %3 colours used</source>
        <translation>%1, %2 bits, %3 couleurs utilisées</translation>
    </message>
    <message>
        <source>(at most %1)</source>
        <translation>(au plus %1)</translation>
    </message>
    <message>
        <source>OPEN puts this converted picture into the game&apos;s file.</source>
        <translation>OUVRIR met cette image convertie dans le fichier du jeu.</translation>
    </message>
    <message>
        <source>1 pixel of the picture has the transparent colour and will be transparent.</source>
        <translation>1 pixel de l&apos;image a la couleur transparente et sera transparent.</translation>
    </message>
    <message>
        <source>%1 pixels of the picture have the transparent colour and will be transparent.</source>
        <translation>%1 pixels de l&apos;image ont la couleur transparente et seront transparents.</translation>
    </message>
    <message>
        <source>Already in the form the game takes: OPEN copies it as it is.</source>
        <translation>Déjà dans la forme que le jeu accepte : OUVRIR la copie telle quelle.</translation>
    </message>
    <message>
        <source>as the file is</source>
        <translation>tel quel</translation>
    </message>
    <message>
        <source>The slot has no picture now to take its size from: OPEN copies this bitmap as it is.</source>
        <translation>L&apos;emplacement n&apos;a pas d&apos;image dont prendre la taille : OUVRIR copie ce bitmap tel quel.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 is a %2 picture of %3, not in the form the game takes.

Convert it to %4 with at most %5 colours, as the preview shows, and put it in?</source>
        <translation>%1 est une image %2 de %3, pas dans la forme que le jeu accepte.

La convertir en %4 avec au plus %5 couleurs, comme le montre l&apos;aperçu, et l&apos;insérer ?</translation>
    </message>
    <message>
        <source>LOADING CARSET...</source>
        <translation>CHARGEMENT DU JEU...</translation>
    </message>
    <message>
        <source>SAVING CARSET...</source>
        <translation>ENREGISTREMENT DU JEU...</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;OUVRIR</translation>
    </message>
    <message>
        <source>&amp;SAVE</source>
        <translation>&amp;ENREGISTRER</translation>
    </message>
    <message>
        <source>&amp;OPEN CARSET</source>
        <translation>&amp;OUVRIR LE JEU</translation>
    </message>
    <message>
        <source>&amp;SAVE CARSET</source>
        <translation>&amp;ENREGISTRER LE JEU</translation>
    </message>
    <message>
        <source>&amp;OPEN SOUND</source>
        <translation>&amp;OUVRIR LE SON</translation>
    </message>
    <message>
        <source>&amp;SAVE PALETTE</source>
        <translation>&amp;ENREGISTRER PALETTE</translation>
    </message>
    <message>
        <source>&amp;SAVE TEMPLATE</source>
        <translation>&amp;ENREGISTRER MODÈLE</translation>
    </message>
    <message>
        <source>&amp;WATCH</source>
        <translation>&amp;SURVEILLER</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Car set progress</source>
        <translation>Progression du jeu de voitures</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>No file has been selected</source>
        <translation>Aucun fichier n&apos;a été choisi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>

It does not begin as a wave does (RIFF ... WAVE).</source>
        <translation>

Il ne commence pas comme un fichier wave (RIFF ... WAVE).</translation>
    </message>
    <message>
        <source>This sound will not work with the editor as its not the correct format </source>
        <translation>Ce son ne fonctionnera pas avec l&apos;éditeur car il n&apos;est pas au bon format </translation>
    </message>
    <message>
        <source>An Error occured whilst trying to access this Drive</source>
        <translation>Une erreur s&apos;est produite en accédant à ce lecteur</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Erreur de lecteur</translation>
    </message>
    <message>
        <source>%1 is not a wave the editor can read, so it cannot replace the sound.</source>
        <translation>%1 n&apos;est pas un fichier wave que l&apos;éditeur sait lire ; il ne peut donc pas remplacer le son.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>&amp;OPEN MOD</source>
        <translation>&amp;OUVRIR LE MOD</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD</source>
        <translation>&amp;ENREGISTRER LE MOD</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Only files can be dropped here: %1.</source>
        <translation>Seuls des fichiers peuvent être déposés ici : %1.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Déposez un seul fichier à la fois : %1 fichiers ont été déposés.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped, not %1.</source>
        <translation>Seuls des fichiers de cet ordinateur peuvent être déposés, pas %1.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one file: %2.</source>
        <translation>%1 est un dossier. Déposez un fichier : %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped here: only %2 can.</source>
        <translation>%1 ne peut pas être déposé ici : seulement des %2.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Gridwerk picture</source>
        <translation>Image de Gridwerk</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>The game&apos;s files as they were before the editor first changed them</source>
        <translation>Les fichiers du jeu tels qu&apos;ils étaient avant la première modification par l&apos;éditeur</translation>
    </message>
    <message>
        <source>Wine prefix: %1
Tools run with: %2</source>
        <translation>Préfixe Wine : %1
Outils lancés avec : %2</translation>
    </message>
    <message>
        <source>Mod packages: install one, remove one, or make one of your changes</source>
        <translation>Mods : en installer un, en retirer un, ou en créer un avec vos modifications</translation>
    </message>
</context>
<context>
    <name>InsertOptionsBox</name>
    <message>
        <source>Only select this option if the image you wish to insert is in 16bit colour</source>
        <translation>Ne cochez cette option que si l&apos;image à insérer est en couleurs 16 bits</translation>
    </message>
</context>
<context>
    <name>InstallationListWindow</name>
    <message>
        <source>Installations found</source>
        <translation>Installations trouvées</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Préfixe Wine</translation>
    </message>
    <message>
        <source>Game folder (as Ubi.ini names it)</source>
        <translation>Dossier du jeu (tel que Ubi.ini le nomme)</translation>
    </message>
    <message>
        <source>Wine prefix on this computer: </source>
        <translation>Préfixe Wine sur cet ordinateur : </translation>
    </message>
    <message>
        <source>On this computer: </source>
        <translation>Sur cet ordinateur : </translation>
    </message>
</context>
<context>
    <name>LockWaitNote</name>
    <message>
        <source>Another Gridwerk program is changing this installation. The action goes on as soon as it has finished; CANCEL gives it up without changing anything.</source>
        <translation>Un autre programme Gridwerk modifie cette installation. L&apos;action reprend dès qu&apos;il a terminé ; ANNULER l&apos;abandonne sans rien changer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>An error has occured. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Une erreur s&apos;est produite. Vous n&apos;avez probablement pas extrait les fichiers nécessaires dans le dossier f1datab/voitures/. Vérifiez que vous avez extrait le contenu de  &apos;f1rstex.zip&apos;  dans ce dossier</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>mods (.gwmod) or car sets (.cst)</source>
        <translation>mods (.gwmod) ou jeux de voitures (.cst)</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal was cut short when the editor last ran. Put back as it was before it:</source>
        <translation>L&apos;installation ou le retrait d&apos;un mod a été interrompu lors de la dernière exécution de l&apos;éditeur. Remis tel qu&apos;avant :</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal cut short could not be undone; the editor tries again at its next start.</source>
        <translation>L&apos;installation ou le retrait interrompu d&apos;un mod n&apos;a pas pu être annulé ; l&apos;éditeur réessaiera au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>MakeModDialog</name>
    <message>
        <source>What the editor changed</source>
        <translation>Ce que l&apos;éditeur a modifié</translation>
    </message>
    <message>
        <source>made from the name</source>
        <translation>tiré du nom</translation>
    </message>
    <message>
        <source>An SPDX licence name, such as CC-BY-4.0 or CC0-1.0</source>
        <translation>Un nom de licence SPDX, comme CC-BY-4.0 ou CC0-1.0</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Preview picture of the mod</source>
        <translation>Image d&apos;aperçu du mod</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Pas d&apos;image d&apos;aperçu</translation>
    </message>
    <message>
        <source>a change of the editor (there is none yet)</source>
        <translation>une modification de l&apos;éditeur (il n&apos;y en a encore aucune)</translation>
    </message>
    <message>
        <source>at least one ticked change</source>
        <translation>au moins une modification cochée</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>an id</source>
        <translation>un id</translation>
    </message>
    <message>
        <source>a version</source>
        <translation>une version</translation>
    </message>
    <message>
        <source>an author</source>
        <translation>un auteur</translation>
    </message>
    <message>
        <source>a licence</source>
        <translation>une licence</translation>
    </message>
    <message>
        <source>A mod needs %1.</source>
        <translation>Un mod a besoin d&apos;%1.</translation>
    </message>
    <message>
        <source>1 change goes into the mod.</source>
        <translation>1 modification va dans le mod.</translation>
    </message>
    <message>
        <source>%1 changes go into the mod.</source>
        <translation>%1 modifications vont dans le mod.</translation>
    </message>
    <message>
        <source>Save the mod</source>
        <translation>Enregistrer le mod</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 has been running for %2 seconds without finishing.

Yes: keep waiting for it.
No: stop it (the current action ends).</source>
        <translation>%1 tourne depuis %2 secondes sans finir.

Oui : continuer d&apos;attendre.
Non : l&apos;arrêter (l&apos;action en cours prend fin).</translation>
    </message>
</context>
<context>
    <name>ModActions</name>
    <message>
        <source>The picture chosen in the tabs cannot be shown.</source>
        <translation>L&apos;image choisie dans les onglets ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>Gridwerk - Install a mod</source>
        <translation>Gridwerk - Installer un mod</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 par %3</translation>
    </message>
    <message>
        <source>Id: %1. Licence: %2.</source>
        <translation>Id : %1. Licence : %2.</translation>
    </message>
    <message>
        <source>Web page: %1</source>
        <translation>Page web : %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Version %1 of this mod is installed: it is replaced whole.</source>
        <translation>La version %1 de ce mod est installée : elle est remplacée en entier.</translation>
    </message>
    <message>
        <source>Each original is kept before the mod changes it; REMOVE in the Mods window puts back what the mod changed.</source>
        <translation>Chaque original est conservé avant que le mod ne le modifie ; RETIRER dans la fenêtre Mods remet ce que le mod a modifié.</translation>
    </message>
    <message>
        <source>the mod&apos;s paint</source>
        <translation>la peinture du mod</translation>
    </message>
    <message>
        <source>the mod&apos;s track and sky</source>
        <translation>la piste et le ciel du mod</translation>
    </message>
    <message>
        <source>the mod&apos;s wave and settings</source>
        <translation>le son et les réglages du mod</translation>
    </message>
    <message>
        <source>music while loading %1, engines&apos; volume %2, heard up to %3</source>
        <translation>musique au chargement %1, volume des moteurs %2, entendus jusqu&apos;à %3</translation>
    </message>
    <message>
        <source> (the game holds it already)</source>
        <translation> (déjà dans le jeu)</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLER</translation>
    </message>
    <message>
        <source>The mod %1 was not installed; what it had changed was put back.</source>
        <translation>Le mod %1 n&apos;a pas été installé ; ce qu&apos;il avait modifié a été remis.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1 (under %2)</source>
        <translation>%1 (sous %2)</translation>
    </message>
    <message>
        <source>The mod cannot be installed; nothing was changed.</source>
        <translation>Le mod ne peut pas être installé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Files the mod %1 changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Des fichiers modifiés par le mod %1 ont depuis été modifiés ailleurs (par un autre programme ou par le jeu) :</translation>
    </message>
    <message>
        <source>Yes: remove the mod all the same; those changes are lost.
No: leave the mod installed.</source>
        <translation>Oui : retirer quand même le mod ; ces modifications sont perdues.
Non : laisser le mod installé.</translation>
    </message>
    <message>
        <source>The mod %1 was left installed.</source>
        <translation>Le mod %1 est resté installé.</translation>
    </message>
    <message>
        <source>Removed %1: what it changed is back as it was before it.</source>
        <translation>%1 retiré : ce qu&apos;il avait modifié est redevenu tel qu&apos;avant.</translation>
    </message>
    <message>
        <source>RESTORE ALL puts the game back as installed. It first removes every installed mod:</source>
        <translation>TOUT RESTAURER remet le jeu tel qu&apos;installé. Il retire d&apos;abord chaque mod installé :</translation>
    </message>
    <message>
        <source>and then puts back every kept original.

Yes: remove the mods and restore all.
No: change nothing.</source>
        <translation>puis remet chaque original conservé.

Oui : retirer les mods et tout restaurer.
Non : ne rien modifier.</translation>
    </message>
    <message>
        <source>Files the mods changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Des fichiers modifiés par les mods ont depuis été modifiés ailleurs (par un autre programme ou par le jeu) :</translation>
    </message>
    <message>
        <source>Yes: remove the mods all the same; those changes are lost.
No: leave the mods that are left installed, and restore nothing.</source>
        <translation>Oui : retirer quand même les mods ; ces modifications sont perdues.
Non : laisser installés les mods restants, et ne rien restaurer.</translation>
    </message>
</context>
<context>
    <name>ModInstallPreview</name>
    <message>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <source>What the installation changes</source>
        <translation>Ce que l&apos;installation modifie</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Now owned by</source>
        <translation>Appartient à</translation>
    </message>
    <message>
        <source>no mod</source>
        <translation>aucun mod</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <translation>%1, appartient à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of these another installed mod owns (%1): installing replaces its part there, and removing this mod later gives it back. Tick the box to install over it, or cancel.</source>
        <translation>
            <numerusform>%n de ces éléments appartient à un autre mod installé (%1) : l&apos;installation y remplace sa part, et retirer ce mod plus tard la lui rend. Cochez la case pour installer par-dessus, ou annulez.</numerusform>
            <numerusform>%n de ces éléments appartiennent à un autre mod installé (%1) : l&apos;installation y remplace sa part, et retirer ce mod plus tard la lui rend. Cochez la case pour installer par-dessus, ou annulez.</numerusform>
        </translation>
    </message>
    <message>
        <source>No installed mod owns any of these.</source>
        <translation>Aucun de ces éléments n&apos;appartient à un mod installé.</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Pas d&apos;image d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>ModsWindow</name>
    <message>
        <source>Installed mods</source>
        <translation>Mods installés</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Owns</source>
        <translation>Possède</translation>
    </message>
    <message>
        <source>Choose a mod file, see what it changes, then install it</source>
        <translation>Choisir un fichier de mod, voir ce qu&apos;il modifie, puis l&apos;installer</translation>
    </message>
    <message>
        <source>Put back what the chosen mod changed</source>
        <translation>Remettre ce que le mod choisi a modifié</translation>
    </message>
    <message>
        <source>Make a mod file of what the editor changed in the game</source>
        <translation>Créer un fichier de mod avec ce que l&apos;éditeur a modifié dans le jeu</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 par %3</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>Id : %1</translation>
    </message>
    <message>
        <source>The installed mods could not be read.</source>
        <translation>Les mods installés n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The list of the installed mods could not be read; nothing was changed.</source>
        <translation>La liste des mods installés n&apos;a pas pu être lue ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No mod is installed: the game is as the editor&apos;s changes and the game&apos;s own files make it.</source>
        <translation>Aucun mod n&apos;est installé : le jeu est tel que le font les modifications de l&apos;éditeur et les fichiers du jeu.</translation>
    </message>
    <message>
        <source>1 mod installed.</source>
        <translation>1 mod installé.</translation>
    </message>
    <message>
        <source>%1 mods installed.</source>
        <translation>%1 mods installés.</translation>
    </message>
    <message>
        <source>Install a mod</source>
        <translation>Installer un mod</translation>
    </message>
    <message>
        <source>The mod %1 was not removed whole.</source>
        <translation>Le mod %1 n&apos;a pas été retiré en entier.</translation>
    </message>
    <message>
        <source>What the editor changed could not be read; no mod was made.</source>
        <translation>Ce que l&apos;éditeur a modifié n&apos;a pas pu être lu ; aucun mod n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Mod saved as %1.</source>
        <translation>Mod enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>NoInstallationWindow</name>
    <message>
        <source>Places looked at</source>
        <translation>Endroits examinés</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Endroit</translation>
    </message>
    <message>
        <source>What was there</source>
        <translation>Ce qu&apos;il y avait</translation>
    </message>
    <message>
        <source>Taken for</source>
        <translation>Pris pour</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir le dossier</translation>
    </message>
</context>
<context>
    <name>PaintingKit</name>
    <message>
        <source>car %1</source>
        <translation>voiture %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>sky %1</source>
        <translation>ciel %1</translation>
    </message>
    <message>
        <source> (waiting for a complete picture)</source>
        <translation> (en attente d&apos;une image complète)</translation>
    </message>
    <message>
        <source>Context menu (Shift+F10): palette, paint template, test pattern, watching a file. Drop a picture file here to open it for this slot.</source>
        <translation>Menu contextuel (Maj+F10) : palette, modèle de peinture, mire de test, surveillance d&apos;un fichier. Déposez ici un fichier image pour l&apos;ouvrir pour cet emplacement.</translation>
    </message>
    <message>
        <source>BMP, PNG or JPEG pictures</source>
        <translation>images BMP, PNG ou JPEG</translation>
    </message>
    <message>
        <source>Painting: %1</source>
        <translation>Peinture : %1</translation>
    </message>
    <message>
        <source>Save &amp;palette...</source>
        <translation>Enregistrer la &amp;palette...</translation>
    </message>
    <message>
        <source>Save Insert &amp;Options palette...</source>
        <translation>Enregistrer la palette des &amp;options d&apos;insertion...</translation>
    </message>
    <message>
        <source>Save paint &amp;template...</source>
        <translation>Enregistrer le &amp;modèle de peinture...</translation>
    </message>
    <message>
        <source>Save picture with &amp;grid...</source>
        <translation>Enregistrer l&apos;image avec &amp;grille...</translation>
    </message>
    <message>
        <source>Insert test p&amp;attern</source>
        <translation>Insérer la mire de &amp;test</translation>
    </message>
    <message>
        <source>&amp;Watch file...</source>
        <translation>&amp;Surveiller un fichier...</translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation>&amp;Arrêter la surveillance</translation>
    </message>
    <message>
        <source>&amp;Insert on save</source>
        <translation>&amp;Insérer à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save Insert Options palette of %1</source>
        <translation>Enregistrer la palette des options d&apos;insertion de %1</translation>
    </message>
    <message>
        <source>Save palette of %1</source>
        <translation>Enregistrer la palette de %1</translation>
    </message>
    <message>
        <source>Save picture with grid of %1</source>
        <translation>Enregistrer l&apos;image avec grille de %1</translation>
    </message>
    <message>
        <source>Save paint template of %1</source>
        <translation>Enregistrer le modèle de peinture de %1</translation>
    </message>
    <message>
        <source>Insert test pattern puts a paint template of numbered cells into the game in place of the %1 (%2), so that you see in the game which cell lands where. The picture shown now is replaced; the game&apos;s original is kept in the backups before the insert.

Go on?</source>
        <translation>Insérer la mire de test met dans le jeu un modèle de peinture à cases numérotées à la place de la %1 (%2), pour voir dans le jeu où tombe chaque case. L&apos;image affichée est remplacée ; l&apos;original du jeu est conservé dans les sauvegardes avant l&apos;insertion.

Continuer ?</translation>
    </message>
    <message>
        <source>Watch a picture file for %1</source>
        <translation>Surveiller un fichier image pour %1</translation>
    </message>
    <message>
        <source>WATCHING %1 for %2</source>
        <translation>SURVEILLANCE de %1 pour %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be watched.</source>
        <translation>%1 n&apos;est pas un fichier qui peut être surveillé.</translation>
    </message>
</context>
<context>
    <name>PictureViewport</name>
    <message>
        <source>%1 viewport</source>
        <translation>Vue de la %1</translation>
    </message>
    <message>
        <source>%1 scroll</source>
        <translation>Défilement de la %1</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Image de la piste</translation>
    </message>
    <message>
        <source>Sky picture</source>
        <translation>Image du ciel</translation>
    </message>
</context>
<context>
    <name>PrefixFolderDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix with F1RS in it (%2).

Choose the prefix&apos;s own folder: the one that holds drive_c, in which drive_c/windows/ubisoft/Ubi.ini names the game&apos;s folder.</source>
        <translation>%1 n&apos;est pas un préfixe Wine contenant F1RS (%2).

Choisissez le dossier du préfixe lui-même : celui qui contient drive_c, où drive_c/windows/ubisoft/Ubi.ini nomme le dossier du jeu.</translation>
    </message>
</context>
<context>
    <name>SoundImportDialog</name>
    <message>
        <source>IMPORT ALL from %1 would change %2 sounds, as below. Each wave&apos;s original and the bank&apos;s are kept first.</source>
        <translation>TOUT IMPORTER depuis %1 modifierait %2 sons, comme ci-dessous. L&apos;original de chaque son et celui de la banque de sons sont d&apos;abord conservés.</translation>
    </message>
    <message>
        <source>What would change</source>
        <translation>Ce qui changerait</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Left out, as they name no sound: %1.</source>
        <translation>Laissés de côté, car ils ne nomment aucun son : %1.</translation>
    </message>
</context>
<context>
    <name>SoundOptionsBox</name>
    <message>
        <source>The game&apos;s sound options could not be read, so the Current Sound Options show no values. INSERT SOUND OPTIONS will not change the file until it can be read.

</source>
        <translation>Les options sonores du jeu n&apos;ont pas pu être lues ; les Options sonores actuelles n&apos;affichent donc aucune valeur. INSÉRER OPTIONS SON ne modifiera pas le fichier tant qu&apos;il ne pourra pas être lu.

</translation>
    </message>
    <message>
        <source>%1 is %2 in the game&apos;s file; the list goes up to %3.</source>
        <translation>%1 vaut %2 dans le fichier du jeu ; la liste va jusqu&apos;à %3.</translation>
    </message>
    <message>
        <source>

That list shows no value; choose one before pressing INSERT SOUND OPTIONS.</source>
        <translation>

Cette liste n&apos;affiche aucune valeur ; choisissez-en une avant d&apos;appuyer sur INSÉRER OPTIONS SON.</translation>
    </message>
    <message>
        <source>The sound options were not written; the game&apos;s file is unchanged.

</source>
        <translation>Les options sonores n&apos;ont pas été écrites ; le fichier du jeu est inchangé.

</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>An Error has occured. Usually because the file you selected is not in the f1rs\f1datab\Resson\ directory</source>
        <translation>Une erreur s&apos;est produite, le plus souvent parce que le fichier choisi n&apos;est pas dans le dossier f1rs\f1datab\Resson\</translation>
    </message>
    <message>
        <source>wave files (.wav)</source>
        <translation>fichiers wave (.wav)</translation>
    </message>
    <message>
        <source>Replace Selected sound with new sound</source>
        <translation>Remplacer le son choisi par un nouveau son</translation>
    </message>
    <message>
        <source>Plays External regardless of setting</source>
        <translation>Joue le fichier externe quel que soit le réglage</translation>
    </message>
    <message>
        <source>Automatic update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>PLAY - </source>
        <translation>JOUER - </translation>
    </message>
    <message>
        <source>REPLACE - </source>
        <translation>REMPLACER - </translation>
    </message>
    <message>
        <source>Select the sound to replace in the list first, then drop the wave on it again.</source>
        <translation>Choisissez d&apos;abord dans la liste le son à remplacer, puis déposez à nouveau le fichier wave dessus.</translation>
    </message>
    <message>
        <source>Select Replacement SOUND</source>
        <translation>Choisir le SON de remplacement</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>This is the size that F1RS thinks the sound is</source>
        <translation>La taille que F1RS croit être celle du son</translation>
    </message>
    <message>
        <source>F1RS will begin playing a looped sound from here </source>
        <translation>F1RS commence ici à jouer un son en boucle </translation>
    </message>
    <message>
        <source>Will  stop here and go back to the start</source>
        <translation>S&apos;arrête ici et revient au début</translation>
    </message>
    <message>
        <source>1 = Yes , 0 = No</source>
        <translation>1 = Oui , 0 = Non</translation>
    </message>
    <message>
        <source>Serious?</source>
        <translation>Sérieusement ?</translation>
    </message>
    <message>
        <source>Externally means F1RS gets the sound from the wav file stored in the f1datab\resson\ directory. Internally means it gets it from the Bnm_0.bnm file</source>
        <translation>Externe : F1RS prend le son dans le fichier wav du dossier f1datab\resson\. Interne : il le prend dans la banque de sons Bnm_0.bnm</translation>
    </message>
    <message>
        <source>16bit or 8bit Sound</source>
        <translation>Son 16 bits ou 8 bits</translation>
    </message>
    <message>
        <source>This is what the actual size of the wave file not what F1RS thinks. Sound size above should be made to match this</source>
        <translation>La taille réelle du fichier wave, pas celle que croit F1RS. La taille du son ci-dessus doit lui correspondre</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Gridwerk is loading</source>
        <translation>Gridwerk se charge</translation>
    </message>
</context>
<context>
    <name>TracksPage</name>
    <message>
        <source>No circuit selected. Select a circuit in the list first</source>
        <translation>Aucun circuit choisi. Choisissez d&apos;abord un circuit dans la liste</translation>
    </message>
    <message>
        <source>Track and sky pictures</source>
        <translation>Images de la piste et du ciel</translation>
    </message>
    <message>
        <source>Extracting all tracks may take up to 3 mins</source>
        <translation>L&apos;extraction de toutes les pistes peut prendre jusqu&apos;à 3 min</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSÉRER - </translation>
    </message>
    <message>
        <source>INSERT - N/A</source>
        <translation>INSÉRER - N/D</translation>
    </message>
    <message>
        <source>Select Replacement TRACK bitmap</source>
        <translation>Choisir le bitmap de remplacement de la PISTE</translation>
    </message>
    <message>
        <source>track picture</source>
        <translation>image de la piste</translation>
    </message>
    <message>
        <source>The track tool %1 ran but did not do its work.</source>
        <translation>L&apos;outil des pistes %1 a tourné mais n&apos;a pas fait son travail.</translation>
    </message>
    <message>
        <source>The track tool %1 was stopped before it finished.</source>
        <translation>L&apos;outil des pistes %1 a été arrêté avant la fin.</translation>
    </message>
    <message>
        <source>The track tool f1tradv.exe could not be run from %1.</source>
        <translation>L&apos;outil des pistes f1tradv.exe n&apos;a pas pu être lancé depuis %1.</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuits</translation>
    </message>
    <message>
        <source>EXTRACT - </source>
        <translation>EXTRAIRE - </translation>
    </message>
    <message>
        <source>Select Replacement SKY bitmap</source>
        <translation>Choisir le bitmap de remplacement du CIEL</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>image du ciel</translation>
    </message>
    <message>
        <source>Save Current Track Image</source>
        <translation>Enregistrer l&apos;image de la piste actuelle</translation>
    </message>
    <message>
        <source>Save Current SKY Image</source>
        <translation>Enregistrer l&apos;image du CIEL actuel</translation>
    </message>
    <message>
        <source>No image selected. Open a Track bitmap first</source>
        <translation>Aucune image choisie. Ouvrez d&apos;abord un bitmap de piste</translation>
    </message>
</context>
<context>
    <name>WaveDetailsBox</name>
    <message>
        <source>Sample Rate:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>File Size (-hdr):</source>
        <translation>Taille (sans en-tête) :</translation>
    </message>
    <message>
        <source>Can be Used:</source>
        <translation>Utilisable :</translation>
    </message>
    <message>
        <source>Compared with the current wave: </source>
        <translation>Comparé au son actuel : </translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>%1: not there</source>
        <translation>%1 : absent</translation>
    </message>
    <message>
        <source>The sound player %1 could not be loaded, so sounds cannot be played. It was looked for here:

%2</source>
        <translation>Le lecteur de sons %1 n&apos;a pas pu être chargé ; les sons ne peuvent donc pas être joués. Il a été cherché ici :

%2</translation>
    </message>
</context>
<context>
    <name>WaveStrip</name>
    <message>
        <source>Plays the sound as the game plays a looped one: to Loop Ends, then from Loop Starts again and again</source>
        <translation>Joue le son comme le jeu joue un son en boucle : jusqu&apos;à Fin de boucle, puis depuis Début de boucle, encore et encore</translation>
    </message>
    <message>
        <source>Writes every sound&apos;s wave as NN-name.wav and every record in sounds.json into a folder</source>
        <translation>Écrit dans un dossier le fichier wave de chaque son sous NN-nom.wav et chaque entrée dans sounds.json</translation>
    </message>
    <message>
        <source>Takes the waves and sounds.json of a folder, after a preview of what would change</source>
        <translation>Reprend les fichiers wave et le sounds.json d&apos;un dossier, après un aperçu de ce qui changerait</translation>
    </message>
    <message>
        <source>The wave cannot be shown: </source>
        <translation>Le son ne peut pas être affiché : </translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Aucun son choisi</translation>
    </message>
    <message>
        <source>Last replacement: </source>
        <translation>Dernier remplacement : </translation>
    </message>
    <message>
        <source>Wave: </source>
        <translation>Son : </translation>
    </message>
    <message>
        <source>EXPORT ALL: the folder to write every sound into</source>
        <translation>TOUT EXPORTER : le dossier où écrire tous les sons</translation>
    </message>
    <message>
        <source>EXPORT ALL wrote %1 waves and %2 into %3.</source>
        <translation>TOUT EXPORTER a écrit %1 sons et %2 dans %3.</translation>
    </message>
    <message>
        <source>IMPORT ALL: the folder of waves (NN-name.wav or name.wav) and sounds.json to take</source>
        <translation>TOUT IMPORTER : le dossier des fichiers wave (NN-nom.wav ou nom.wav) et du sounds.json à reprendre</translation>
    </message>
    <message>
        <source>IMPORT ALL changed %1 sounds.</source>
        <translation>TOUT IMPORTER a modifié %1 sons.</translation>
    </message>
    <message>
        <source>The loop cannot be played: %1. Loop Starts must lie before Loop Ends, both within the wave.</source>
        <translation>La boucle ne peut pas être jouée : %1. Début de boucle doit précéder Fin de boucle, tous deux dans le son.</translation>
    </message>
    <message>
        <source>The sound cannot be played: no folder for it could be made (%1)</source>
        <translation>Le son ne peut pas être joué : aucun dossier n&apos;a pu être créé pour lui (%1)</translation>
    </message>
    <message>
        <source>These sounds have no wave file, so only their records were written: %1.</source>
        <translation>Ces sons n&apos;ont pas de fichier wave ; seules leurs entrées ont été écrites : %1.</translation>
    </message>
    <message>
        <source>Nothing to import: every sound in %1 is as the game has it. Nothing was written.</source>
        <translation>Rien à importer : chaque son de %1 est tel que le jeu l&apos;a. Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Aucun son choisi</translation>
    </message>
    <message>
        <source>; cursor at frame </source>
        <translation>; curseur à la trame </translation>
    </message>
    <message>
        <source>outside</source>
        <translation>dehors</translation>
    </message>
</context>
<context>
    <name>WorldChoice</name>
    <message>
        <source>The installation chosen before, in %1, is not used: %2.</source>
        <translation>L&apos;installation choisie auparavant, dans %1, n&apos;est pas utilisée : %2.</translation>
    </message>
    <message>
        <source>The choice of installation could not be kept in %1, so Gridwerk will ask again at its next start.</source>
        <translation>Le choix de l&apos;installation n&apos;a pas pu être enregistré dans %1 ; Gridwerk le redemandera au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>gw::ui::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie de périphérique</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
    <message>
        <source>Error %1 - %2</source>
        <extracomment>The report of a numbered failure: %1 its number, %2 its description.</extracomment>
        <translation>Erreur %1 - %2</translation>
    </message>
</context>
<context>
    <name>gw::ui::names</name>
    <message>
        <source>  CARS  </source>
        <translation>  VOITURES  </translation>
    </message>
    <message>
        <source>  TRACKS  </source>
        <translation>  CIRCUITS  </translation>
    </message>
    <message>
        <source>  SOUND </source>
        <translation>  SON </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AIDE </translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>NEW CAR</source>
        <translation>NOUVELLE VOITURE</translation>
    </message>
    <message>
        <source>SAVE CAR</source>
        <translation>ENREG. VOITURE</translation>
    </message>
    <message>
        <source>Insert Options</source>
        <translation>Options d&apos;insertion</translation>
    </message>
    <message>
        <source>Car Image to be inserted is a 24bit image</source>
        <translation>L&apos;image de voiture à insérer est en 24 bits</translation>
    </message>
    <message>
        <source>Transparent Colour</source>
        <translation>Couleur transparente</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Depth Limit</source>
        <translation>Profondeur max.</translation>
    </message>
    <message>
        <source>EXTRACT ALL</source>
        <translation>TOUT EXTRAIRE</translation>
    </message>
    <message>
        <source>INSERT ALL</source>
        <translation>TOUT INSÉRER</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSÉRER</translation>
    </message>
    <message>
        <source>NEW CARSET</source>
        <translation>NOUVEAU JEU</translation>
    </message>
    <message>
        <source>SAVE CARSET</source>
        <translation>ENREG. JEU</translation>
    </message>
    <message>
        <source>Current Sound Options</source>
        <translation>Options sonores actuelles</translation>
    </message>
    <message>
        <source>Distance other Cars Engines can be heard</source>
        <translation>Distance d&apos;écoute des moteurs des autres voitures</translation>
    </message>
    <message>
        <source>Volume of Other Car Engines</source>
        <translation>Volume des moteurs des autres voitures</translation>
    </message>
    <message>
        <source>Music during Loading of tracks</source>
        <translation>Musique pendant le chargement des circuits</translation>
    </message>
    <message>
        <source>INSERT SOUND OPTIONS</source>
        <translation>INSÉRER OPTIONS SON</translation>
    </message>
    <message>
        <source>Insert on save</source>
        <translation>Insérer à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>STOP WATCHING</source>
        <translation>NE PLUS SURVEILLER</translation>
    </message>
    <message>
        <source>NEW TRACK</source>
        <translation>NOUVELLE PISTE</translation>
    </message>
    <message>
        <source>SAVE TRACK</source>
        <translation>ENREG. PISTE</translation>
    </message>
    <message>
        <source>NEW SKY</source>
        <translation>NOUVEAU CIEL</translation>
    </message>
    <message>
        <source>SAVE SKY</source>
        <translation>ENREG. CIEL</translation>
    </message>
    <message>
        <source>EXTRACT</source>
        <translation>EXTRAIRE</translation>
    </message>
    <message>
        <source>Bank 0 Sounds</source>
        <translation>Sons de la banque 0</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sound Size</source>
        <translation>Taille du son</translation>
    </message>
    <message>
        <source>Loop Starts</source>
        <translation>Début de boucle</translation>
    </message>
    <message>
        <source>Loop Ends</source>
        <translation>Fin de boucle</translation>
    </message>
    <message>
        <source>Looped Sound</source>
        <translation>Son en boucle</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sound Stored</source>
        <translation>Son stocké</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Actual File Size (excluding header)</source>
        <translation>Taille réelle du fichier (sans en-tête)</translation>
    </message>
    <message>
        <source>INSERT SETTINGS</source>
        <translation>INSÉRER RÉGLAGES</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>REMPLACER</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>When Replacing sounds  automatically update parameters and insert settings into the Bnm_0.bnm file (Recommeded)</source>
        <translation>En remplaçant des sons, mettre à jour les paramètres et insérer les réglages dans la banque de sons Bnm_0.bnm (recommandé)</translation>
    </message>
    <message>
        <source> If you want to use this editor for sounds made by others then you will need to know the Settings for the above that they recommend for their sound</source>
        <translation> Pour utiliser cet éditeur avec des sons faits par d&apos;autres, il vous faut connaître les réglages ci-dessus qu&apos;ils recommandent pour leur son</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;LOOP</source>
        <translation>&amp;BOUCLE</translation>
    </message>
    <message>
        <source>E&amp;XPORT ALL...</source>
        <translation>TOUT E&amp;XPORTER...</translation>
    </message>
    <message>
        <source>I&amp;MPORT ALL...</source>
        <translation>TOUT I&amp;MPORTER...</translation>
    </message>
    <message>
        <source>If you are having problems with the editor please try the following:</source>
        <translation>Si vous avez des problèmes avec l&apos;éditeur, essayez ceci :</translation>
    </message>
    <message>
        <source>1. Read the entire readme file included with the editor </source>
        <translation>1. Lisez en entier le fichier readme fourni avec l&apos;éditeur </translation>
    </message>
    <message>
        <source>2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ</source>
        <translation>2. Lisez la FAQ sur - https://github.com/gridwerk/gridwerk/wiki/FAQ</translation>
    </message>
    <message>
        <source>3. If none of above solve your problems and your confident that              youve performed everything correctly then email me:                           gridwerk-support@users.noreply.github.com </source>
        <translation>3. Si rien de cela ne résout vos problèmes et que vous êtes sûr              d&apos;avoir tout fait correctement, écrivez-moi :                           gridwerk-support@users.noreply.github.com </translation>
    </message>
    <message>
        <source>Gridwerk Version 1.5 - an editor for F1RS</source>
        <translation>Gridwerk version 1.5 - un éditeur pour F1RS</translation>
    </message>
    <message>
        <source>Thanks to everyone who paints cars and tracks and records sounds for F1RS,
to the players who try the editor under Windows and Wine and report what they find,
and to the Qt and GoogleTest projects.</source>
        <translation>Merci à tous ceux qui peignent des voitures et des circuits et enregistrent des sons pour F1RS,
aux joueurs qui essaient l&apos;éditeur sous Windows et Wine et signalent ce qu&apos;ils trouvent,
et aux projets Qt et GoogleTest.</translation>
    </message>
    <message>
        <source>&amp;BACKUPS...</source>
        <translation>&amp;SAUVEGARDES...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;OUVRIR</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ANNULER</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Picture for the game</source>
        <translation>Image pour le jeu</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>Dans le jeu</translation>
    </message>
    <message>
        <source>Highlight a picture to see it as the game will get it</source>
        <translation>Sélectionnez une image pour la voir telle que le jeu la recevra</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio</source>
        <translation>&amp;Garder les proportions</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill</source>
        <translation>É&amp;tirer pour remplir</translation>
    </message>
    <message>
        <source>&amp;Dither</source>
        <translation>&amp;Tramage</translation>
    </message>
    <message>
        <source>C&amp;heckerboard for transparent</source>
        <translation>&amp;Damier pour le transparent</translation>
    </message>
    <message>
        <source>Actual si&amp;ze (1:1)</source>
        <translation>Taille ré&amp;elle (1:1)</translation>
    </message>
    <message>
        <source> Loading.....</source>
        <translation> Chargement.....</translation>
    </message>
    <message>
        <source>Version {version}  {release month}</source>
        <translation>Version {version}  {release month}</translation>
    </message>
    <message>
        <source>Gridwerk - Choose the installation</source>
        <translation>Gridwerk - Choisir l&apos;installation</translation>
    </message>
    <message>
        <source>Installations of F1RS found. Choose the one to work on:</source>
        <translation>Installations de F1RS trouvées. Choisissez celle sur laquelle travailler :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Autre &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Gridwerk - F1RS not found</source>
        <translation>Gridwerk - F1RS introuvable</translation>
    </message>
    <message>
        <source>Gridwerk could not find F1RS in any Wine prefix.</source>
        <translation>Gridwerk n&apos;a trouvé F1RS dans aucun préfixe Wine.</translation>
    </message>
    <message>
        <source>If the game is installed, choose the folder of its Wine prefix (the folder that holds drive_c). Gridwerk remembers it for its next start.</source>
        <translation>Si le jeu est installé, choisissez le dossier de son préfixe Wine (celui qui contient drive_c). Gridwerk s&apos;en souviendra au prochain démarrage.</translation>
    </message>
    <message>
        <source>Places looked at:</source>
        <translation>Endroits examinés :</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Choisir le dossier...</translation>
    </message>
    <message>
        <source>Choose the Wine prefix that holds F1RS</source>
        <translation>Choisir le préfixe Wine qui contient F1RS</translation>
    </message>
    <message>
        <source>Gridwerk - Backups of the game&apos;s originals</source>
        <translation>Gridwerk - Sauvegardes des originaux du jeu</translation>
    </message>
    <message>
        <source>Before the editor first changes a file of the game, it keeps the file&apos;s original. Choose the originals to put back and press RESTORE, or put every one back with RESTORE ALL.</source>
        <translation>Avant de modifier un fichier du jeu pour la première fois, l&apos;éditeur en conserve l&apos;original. Choisissez les originaux à remettre et appuyez sur RESTAURER, ou remettez-les tous avec TOUT RESTAURER.</translation>
    </message>
    <message>
        <source>&amp;RESTORE</source>
        <translation>&amp;RESTAURER</translation>
    </message>
    <message>
        <source>RESTORE &amp;ALL</source>
        <translation>&amp;TOUT RESTAURER</translation>
    </message>
    <message>
        <source>&amp;VERIFY</source>
        <translation>&amp;VÉRIFIER</translation>
    </message>
    <message>
        <source>RE&amp;FRESH</source>
        <translation>ACTUA&amp;LISER</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;FERMER</translation>
    </message>
    <message>
        <source>IMPORT ALL</source>
        <translation>TOUT IMPORTER</translation>
    </message>
    <message>
        <source>&amp;IMPORT</source>
        <translation>&amp;IMPORTER</translation>
    </message>
    <message>
        <source>Gridwerk - Waiting</source>
        <translation>Gridwerk - En attente</translation>
    </message>
    <message>
        <source>&amp;MODS...</source>
        <translation>&amp;MODS...</translation>
    </message>
    <message>
        <source>Gridwerk - Mods</source>
        <translation>Gridwerk - Mods</translation>
    </message>
    <message>
        <source>A mod is one file of car paints, circuits, sounds and sound options that installs in one action, the game&apos;s originals kept first, and is removed again in one.</source>
        <translation>Un mod est un seul fichier de peintures de voitures, de circuits, de sons et d&apos;options sonores qui s&apos;installe en une action, les originaux du jeu conservés d&apos;abord, et se retire de même en une seule.</translation>
    </message>
    <message>
        <source>&amp;INSTALL...</source>
        <translation>&amp;INSTALLER...</translation>
    </message>
    <message>
        <source>&amp;REMOVE</source>
        <translation>&amp;RETIRER</translation>
    </message>
    <message>
        <source>&amp;MAKE MOD...</source>
        <translation>&amp;CRÉER UN MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Make a mod</source>
        <translation>Gridwerk - Créer un mod</translation>
    </message>
    <message>
        <source>&amp;What the editor changed (ticked: in the mod):</source>
        <translation>&amp;Modifications de l&apos;éditeur (cochées : dans le mod) :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>I&amp;d:</source>
        <translation>&amp;Id :</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version :</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>A&amp;uteur :</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>&amp;Licence:</source>
        <translation>&amp;Licence :</translation>
    </message>
    <message>
        <source>Web pa&amp;ge:</source>
        <translation>Page &amp;web :</translation>
    </message>
    <message>
        <source>&amp;Preview picture:</source>
        <translation>Image d&apos;a&amp;perçu :</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD...</source>
        <translation>&amp;ENREGISTRER LE MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Install</source>
        <translation>Gridwerk - Installation</translation>
    </message>
    <message>
        <source>R&amp;eplace what another mod put there</source>
        <translation>&amp;Remplacer ce qu&apos;un autre mod y a mis</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLER</translation>
    </message>
</context>
</TS>
