<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupsWindow</name>
    <message>
        <source>circuit %1 (%2), track and sky</source>
        <translation>Strecke %1 (%2), Fahrbahn und Himmel</translation>
    </message>
    <message>
        <source>absent (the editor made it)</source>
        <translation>fehlte (vom Editor angelegt)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>The game&apos;s file is its original.</source>
        <translation>Die Datei des Spiels ist ihr Original.</translation>
    </message>
    <message>
        <source>The game&apos;s file holds what the editor last wrote.</source>
        <translation>Die Datei des Spiels enthält, was der Editor zuletzt schrieb.</translation>
    </message>
    <message>
        <source>Another program (or the game) changed the file since the editor&apos;s last write; restoring it puts the original back over that change.</source>
        <translation>Ein anderes Programm (oder das Spiel) hat die Datei seit dem letzten Schreiben des Editors geändert; Wiederherstellen legt das Original über diese Änderung.</translation>
    </message>
    <message>
        <source>unchanged since kept</source>
        <translation>unverändert seit der Sicherung</translation>
    </message>
    <message>
        <source>changed by the editor</source>
        <translation>vom Editor geändert</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>anderswo geändert</translation>
    </message>
    <message>
        <source>Kept originals</source>
        <translation>Gesicherte Originale</translation>
    </message>
    <message>
        <source>Put the chosen originals back into the game</source>
        <translation>Die gewählten Originale ins Spiel zurücklegen</translation>
    </message>
    <message>
        <source>Put every kept original back into the game</source>
        <translation>Alle gesicherten Originale ins Spiel zurücklegen</translation>
    </message>
    <message>
        <source>Check every kept copy against its SHA-256</source>
        <translation>Jede gesicherte Kopie mit ihrem SHA-256 prüfen</translation>
    </message>
    <message>
        <source>Read the states of the game&apos;s files again</source>
        <translation>Den Zustand der Spieldateien neu lesen</translation>
    </message>
    <message>
        <source>Original of</source>
        <translation>Original von</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Kept on</source>
        <translation>Gesichert am</translation>
    </message>
    <message>
        <source>Kept before</source>
        <translation>Gesichert vor</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gesichert in %1</translation>
    </message>
    <message>
        <source>The kept originals could not be read.</source>
        <translation>Die gesicherten Originale konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list of the game&apos;s kept originals could not be read; nothing was changed.</source>
        <translation>Die Liste der gesicherten Originale des Spiels konnte nicht gelesen werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No original is kept yet: the editor keeps each file&apos;s original before it first changes the file.</source>
        <translation>Noch ist kein Original gesichert: Der Editor sichert das Original jeder Datei, bevor er sie zum ersten Mal ändert.</translation>
    </message>
    <message>
        <source>1 original kept</source>
        <translation>1 Original gesichert</translation>
    </message>
    <message>
        <source>%1 originals kept</source>
        <translation>%1 Originale gesichert</translation>
    </message>
    <message>
        <source>%1, %2 changed elsewhere since the editor&apos;s last write</source>
        <translation>%1, davon %2 seit dem letzten Schreiben des Editors anderswo geändert</translation>
    </message>
    <message>
        <source>kept copy missing or damaged</source>
        <translation>gesicherte Kopie fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Auf diesem Rechner: %1</translation>
    </message>
    <message>
        <source>VERIFY found the kept copy of this original missing or damaged, so it cannot be restored</source>
        <translation>PRÜFEN hat die gesicherte Kopie dieses Originals fehlend oder beschädigt gefunden; es kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Kept at %1 (UTC)</source>
        <translation>Gesichert um %1 (UTC)</translation>
    </message>
    <message>
        <source>the other %1</source>
        <translation>die anderen %1</translation>
    </message>
    <message>
        <source>Changed elsewhere since the editor&apos;s last write (by another program, or by the game):</source>
        <translation>Seit dem letzten Schreiben des Editors anderswo geändert (von einem anderen Programm oder vom Spiel):</translation>
    </message>
    <message>
        <source>Restoring puts the original back over that change, which is then lost.</source>
        <translation>Wiederherstellen legt das Original über diese Änderung, die dann verloren ist.</translation>
    </message>
    <message>
        <source>Yes: restore it.
No: leave it as it is.</source>
        <translation>Ja: wiederherstellen.
Nein: so lassen, wie es ist.</translation>
    </message>
    <message>
        <source>Yes: restore them.
No: leave them as they are.</source>
        <translation>Ja: wiederherstellen.
Nein: so lassen, wie sie sind.</translation>
    </message>
    <message>
        <source>Yes: restore it as well as %1.
No: leave it as it is and restore %1.</source>
        <translation>Ja: es wiederherstellen und ebenso %1.
Nein: es so lassen und %1 wiederherstellen.</translation>
    </message>
    <message>
        <source>Yes: restore them as well as %1.
No: leave them as they are and restore %1.</source>
        <translation>Ja: sie wiederherstellen und ebenso %1.
Nein: sie so lassen und %1 wiederherstellen.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restored: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>Left as they are: %1.</source>
        <translation>Unverändert gelassen: %1.</translation>
    </message>
    <message>
        <source>The original was not restored.</source>
        <translation>Das Original wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Not every original was restored. Restored before the failure:</source>
        <translation>Nicht alle Originale wurden wiederhergestellt. Vor dem Fehler wiederhergestellt:</translation>
    </message>
    <message>
        <source>The car pictures were extracted from the restored archive, but the selected car cannot be shown.</source>
        <translation>Die Bilder der Wagen wurden aus dem wiederhergestellten Archiv entpackt, aber der gewählte Wagen kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The original chosen was changed together with another by one action (a wave and the bank record that describes it), and one is wrong without the other:</source>
        <translation>Das gewählte Original wurde mit einem anderen in einem Schritt geändert (eine Wave und der Eintrag der Soundbank, der sie beschreibt), und eines ist ohne das andere falsch:</translation>
    </message>
    <message>
        <source>Yes: restore both together.
No: restore nothing.</source>
        <translation>Ja: beide zusammen wiederherstellen.
Nein: nichts wiederherstellen.</translation>
    </message>
    <message>
        <source>Yes: restore all %1 together.
No: restore nothing.</source>
        <translation>Ja: alle %1 zusammen wiederherstellen.
Nein: nichts wiederherstellen.</translation>
    </message>
    <message>
        <source>All kept originals are intact.</source>
        <translation>Alle gesicherten Originale sind unversehrt.</translation>
    </message>
    <message>
        <source>1 kept original is missing or damaged: %1</source>
        <translation>1 gesichertes Original fehlt oder ist beschädigt: %1</translation>
    </message>
    <message>
        <source>%1 kept originals are missing or damaged: %2</source>
        <translation>%1 gesicherte Originale fehlen oder sind beschädigt: %2</translation>
    </message>
    <message>
        <source>It cannot be restored. What was found (in %1):</source>
        <translation>Es kann nicht wiederhergestellt werden. Gefunden wurde (in %1):</translation>
    </message>
    <message>
        <source>The kept copies could not be checked.</source>
        <translation>Die gesicherten Kopien konnten nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Not every mod was removed, so no original was restored.</source>
        <translation>Nicht jede Mod wurde entfernt, daher wurde kein Original wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>CarSetPreview</name>
    <message>
        <source>The car set cannot be loaded; nothing was changed.</source>
        <translation>Der Wagensatz kann nicht geladen werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Gridwerk - Load a car set</source>
        <translation>Gridwerk - Wagensatz laden</translation>
    </message>
    <message>
        <source>car %1 (%2)</source>
        <translation>Wagen %1 (%2)</translation>
    </message>
    <message>
        <source>the set&apos;s picture</source>
        <translation>das Bild des Satzes</translation>
    </message>
    <message>
        <source>the same picture (unchanged)</source>
        <translation>dasselbe Bild (unverändert)</translation>
    </message>
    <message numerus="yes">
        <source>A car set holds the twelve car pictures. Loading it writes them over the car pictures in %1; the game&apos;s archive changes when the cars are then inserted (INSERT ALL).
%n of the twelve differ from the pictures there now.</source>
        <translation>
            <numerusform>Ein Wagensatz enthält die zwölf Bilder der Wagen. Laden schreibt sie über die Bilder der Wagen in %1; das Archiv des Spiels ändert sich, wenn die Wagen danach eingefügt werden (ALLE EINFÜGEN).
%n der zwölf weicht von den Bildern dort ab.</numerusform>
            <numerusform>Ein Wagensatz enthält die zwölf Bilder der Wagen. Laden schreibt sie über die Bilder der Wagen in %1; das Archiv des Spiels ändert sich, wenn die Wagen danach eingefügt werden (ALLE EINFÜGEN).
%n der zwölf weichen von den Bildern dort ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;LOAD CARSET</source>
        <translation>WAGENSATZ &amp;LADEN</translation>
    </message>
    <message>
        <source>The car set was not loaded whole.</source>
        <translation>Der Wagensatz wurde nicht vollständig geladen.</translation>
    </message>
</context>
<context>
    <name>CarsPage</name>
    <message>
        <source>Car picture</source>
        <translation>Bild des Wagens</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>This may take up to 2 min</source>
        <translation>Das kann bis zu 2 Min. dauern</translation>
    </message>
    <message>
        <source>Focus holder</source>
        <translation>Fokushalter</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>EINFÜGEN - </translation>
    </message>
    <message>
        <source>The picture of this car could not be shown.

</source>
        <translation>Das Bild dieses Wagens konnte nicht angezeigt werden.

</translation>
    </message>
    <message>
        <source>Select Replacement Car bitmap for image </source>
        <translation>Ersatz-Bitmap des Wagens wählen für Bild </translation>
    </message>
    <message>
        <source>car picture</source>
        <translation>Bild des Wagens</translation>
    </message>
    <message>
        <source>Save Current CAR Image </source>
        <translation>Aktuelles WAGEN-Bild speichern </translation>
    </message>
    <message>
        <source>Open new CARSET</source>
        <translation>Neuen WAGENSATZ öffnen</translation>
    </message>
    <message>
        <source>Save Current CARSET</source>
        <translation>Aktuellen WAGENSATZ speichern</translation>
    </message>
    <message>
        <source>An error has occured whilst trying to perform this task. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Bei dieser Aufgabe ist ein Fehler aufgetreten. Wahrscheinlich sind die nötigen Dateien nicht in den Ordner f1datab/voitures/ entpackt. Entpacken Sie den Inhalt von  &apos;f1rstex.zip&apos;  in diesen Ordner</translation>
    </message>
    <message>
        <source>Once Conversion is Completed then click OK to Insert into Game</source>
        <translation>Wenn die Umwandlung fertig ist, auf OK klicken, um ins Spiel einzufügen</translation>
    </message>
</context>
<context>
    <name>ConversionPreview</name>
    <message>
        <source>Original picture</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Picture as the game gets it</source>
        <translation>Bild, wie das Spiel es erhält</translation>
    </message>
    <message>
        <source>transparent colour %1,%2,%3</source>
        <translation>Transparenzfarbe %1,%2,%3</translation>
    </message>
    <message>
        <source>Transparent parts show over a checkerboard; in the game they show in the %1.</source>
        <translation>Transparente Teile erscheinen über einem Schachbrett; im Spiel erscheinen sie in der %1.</translation>
    </message>
    <message>
        <source>Transparent parts show in the %1, as in the game.</source>
        <translation>Transparente Teile erscheinen in der %1, wie im Spiel.</translation>
    </message>
    <message>
        <source>Converting </source>
        <translation>Umwandlung von </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>Cannot be used: </source>
        <translation>Nicht verwendbar: </translation>
    </message>
    <message>
        <source>as the file is, 24 bits</source>
        <translation>wie die Datei ist, 24 Bit</translation>
    </message>
    <message>
        <source>The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has f1rspal.exe convert it.</source>
        <translation>Die 24-Bit-Option ist angekreuzt: ÖFFNEN kopiert diese Bitmap, wie sie ist, und EINFÜGEN lässt sie von f1rspal.exe umwandeln.</translation>
    </message>
    <message>
        <source>%1, %2 bits, %3 colours used</source>
        <translation>%1, %2 Bit, %3 Farben benutzt</translation>
    </message>
    <message>
        <source>(at most %1)</source>
        <translation>(höchstens %1)</translation>
    </message>
    <message>
        <source>OPEN puts this converted picture into the game&apos;s file.</source>
        <translation>ÖFFNEN legt dieses umgewandelte Bild in die Datei des Spiels.</translation>
    </message>
    <message>
        <source>1 pixel of the picture has the transparent colour and will be transparent.</source>
        <translation>1 Pixel des Bildes hat die Transparenzfarbe und wird transparent.</translation>
    </message>
    <message>
        <source>%1 pixels of the picture have the transparent colour and will be transparent.</source>
        <translation>%1 Pixel des Bildes haben die Transparenzfarbe und werden transparent.</translation>
    </message>
    <message>
        <source>Already in the form the game takes: OPEN copies it as it is.</source>
        <translation>Schon in der Form, die das Spiel nimmt: ÖFFNEN kopiert es, wie es ist.</translation>
    </message>
    <message>
        <source>as the file is</source>
        <translation>wie die Datei ist</translation>
    </message>
    <message>
        <source>The slot has no picture now to take its size from: OPEN copies this bitmap as it is.</source>
        <translation>Der Platz hat gerade kein Bild, dessen Größe er vorgibt: ÖFFNEN kopiert diese Bitmap, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 is a %2 picture of %3, not in the form the game takes.

Convert it to %4 with at most %5 colours, as the preview shows, and put it in?</source>
        <translation>%1 ist ein %2-Bild von %3, nicht in der Form, die das Spiel nimmt.

In %4 mit höchstens %5 Farben umwandeln, wie die Vorschau zeigt, und einsetzen?</translation>
    </message>
    <message>
        <source>LOADING CARSET...</source>
        <translation>WAGENSATZ WIRD GELADEN...</translation>
    </message>
    <message>
        <source>SAVING CARSET...</source>
        <translation>WAGENSATZ WIRD GESPEICHERT...</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>Ö&amp;FFNEN</translation>
    </message>
    <message>
        <source>&amp;SAVE</source>
        <translation>&amp;SPEICHERN</translation>
    </message>
    <message>
        <source>&amp;OPEN CARSET</source>
        <translation>&amp;WAGENSATZ ÖFFNEN</translation>
    </message>
    <message>
        <source>&amp;SAVE CARSET</source>
        <translation>WAGENSATZ &amp;SPEICHERN</translation>
    </message>
    <message>
        <source>&amp;OPEN SOUND</source>
        <translation>&amp;SOUND ÖFFNEN</translation>
    </message>
    <message>
        <source>&amp;SAVE PALETTE</source>
        <translation>&amp;PALETTE SPEICHERN</translation>
    </message>
    <message>
        <source>&amp;SAVE TEMPLATE</source>
        <translation>&amp;VORLAGE SPEICHERN</translation>
    </message>
    <message>
        <source>&amp;WATCH</source>
        <translation>Ü&amp;BERWACHEN</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Car set progress</source>
        <translation>Fortschritt des Wagensatzes</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>No file has been selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>

It does not begin as a wave does (RIFF ... WAVE).</source>
        <translation>

Sie beginnt nicht wie eine Wave (RIFF ... WAVE).</translation>
    </message>
    <message>
        <source>This sound will not work with the editor as its not the correct format </source>
        <translation>Dieser Sound funktioniert mit dem Editor nicht, da er nicht das richtige Format hat </translation>
    </message>
    <message>
        <source>An Error occured whilst trying to access this Drive</source>
        <translation>Beim Zugriff auf dieses Laufwerk ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Laufwerksfehler</translation>
    </message>
    <message>
        <source>%1 is not a wave the editor can read, so it cannot replace the sound.</source>
        <translation>%1 ist keine Wave, die der Editor lesen kann; sie kann den Sound also nicht ersetzen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>&amp;OPEN MOD</source>
        <translation>&amp;MOD ÖFFNEN</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD</source>
        <translation>&amp;MOD SPEICHERN</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Only files can be dropped here: %1.</source>
        <translation>Hier können nur Dateien abgelegt werden: %1.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Bitte jeweils eine Datei ablegen: %1 Dateien wurden abgelegt.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped, not %1.</source>
        <translation>Nur Dateien dieses Rechners können abgelegt werden, nicht %1.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one file: %2.</source>
        <translation>%1 ist ein Ordner. Bitte eine Datei ablegen: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped here: only %2 can.</source>
        <translation>%1 kann hier nicht abgelegt werden: nur %2.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Gridwerk picture</source>
        <translation>Gridwerk-Bild</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The game&apos;s files as they were before the editor first changed them</source>
        <translation>Die Dateien des Spiels, wie sie vor der ersten Änderung durch den Editor waren</translation>
    </message>
    <message>
        <source>Wine prefix: %1
Tools run with: %2</source>
        <translation>Wine-Präfix: %1
Werkzeuge laufen mit: %2</translation>
    </message>
    <message>
        <source>Mod packages: install one, remove one, or make one of your changes</source>
        <translation>Mod-Pakete: eines installieren, eines entfernen oder eines aus Ihren Änderungen erstellen</translation>
    </message>
</context>
<context>
    <name>InsertOptionsBox</name>
    <message>
        <source>Only select this option if the image you wish to insert is in 16bit colour</source>
        <translation>Diese Option nur wählen, wenn das einzufügende Bild 16-Bit-Farben hat</translation>
    </message>
</context>
<context>
    <name>InstallationListWindow</name>
    <message>
        <source>Installations found</source>
        <translation>Gefundene Installationen</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Wine-Präfix</translation>
    </message>
    <message>
        <source>Game folder (as Ubi.ini names it)</source>
        <translation>Spielordner (wie Ubi.ini ihn nennt)</translation>
    </message>
    <message>
        <source>Wine prefix on this computer: </source>
        <translation>Wine-Präfix auf diesem Rechner: </translation>
    </message>
    <message>
        <source>On this computer: </source>
        <translation>Auf diesem Rechner: </translation>
    </message>
</context>
<context>
    <name>LockWaitNote</name>
    <message>
        <source>Another Gridwerk program is changing this installation. The action goes on as soon as it has finished; CANCEL gives it up without changing anything.</source>
        <translation>Ein anderes Gridwerk-Programm ändert gerade diese Installation. Die Aktion geht weiter, sobald es fertig ist; ABBRECHEN gibt sie auf, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>An error has occured. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Ein Fehler ist aufgetreten. Wahrscheinlich sind die nötigen Dateien nicht in den Ordner f1datab/voitures/ entpackt. Entpacken Sie den Inhalt von  &apos;f1rstex.zip&apos;  in diesen Ordner</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>mods (.gwmod) or car sets (.cst)</source>
        <translation>Mods (.gwmod) oder Wagensätze (.cst)</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal was cut short when the editor last ran. Put back as it was before it:</source>
        <translation>Beim letzten Lauf des Editors wurde das Installieren oder Entfernen einer Mod abgebrochen. Zurückgesetzt auf den Stand davor:</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal cut short could not be undone; the editor tries again at its next start.</source>
        <translation>Ein abgebrochenes Installieren oder Entfernen einer Mod konnte nicht rückgängig gemacht werden; der Editor versucht es beim nächsten Start erneut.</translation>
    </message>
</context>
<context>
    <name>MakeModDialog</name>
    <message>
        <source>What the editor changed</source>
        <translation>Vom Editor geändert</translation>
    </message>
    <message>
        <source>made from the name</source>
        <translation>aus dem Namen gebildet</translation>
    </message>
    <message>
        <source>An SPDX licence name, such as CC-BY-4.0 or CC0-1.0</source>
        <translation>Ein SPDX-Lizenzname, etwa CC-BY-4.0 oder CC0-1.0</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Preview picture of the mod</source>
        <translation>Vorschaubild der Mod</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Kein Vorschaubild</translation>
    </message>
    <message>
        <source>a change of the editor (there is none yet)</source>
        <translation>eine Änderung des Editors (es gibt noch keine)</translation>
    </message>
    <message>
        <source>at least one ticked change</source>
        <translation>mindestens eine angekreuzte Änderung</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>einen Namen</translation>
    </message>
    <message>
        <source>an id</source>
        <translation>eine Id</translation>
    </message>
    <message>
        <source>a version</source>
        <translation>eine Version</translation>
    </message>
    <message>
        <source>an author</source>
        <translation>einen Autor</translation>
    </message>
    <message>
        <source>a licence</source>
        <translation>eine Lizenz</translation>
    </message>
    <message>
        <source>A mod needs %1.</source>
        <translation>Eine Mod braucht %1.</translation>
    </message>
    <message>
        <source>1 change goes into the mod.</source>
        <translation>1 Änderung kommt in die Mod.</translation>
    </message>
    <message>
        <source>%1 changes go into the mod.</source>
        <translation>%1 Änderungen kommen in die Mod.</translation>
    </message>
    <message>
        <source>Save the mod</source>
        <translation>Mod speichern</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 has been running for %2 seconds without finishing.

Yes: keep waiting for it.
No: stop it (the current action ends).</source>
        <translation>%1 läuft seit %2 Sekunden, ohne fertig zu werden.

Ja: weiter warten.
Nein: anhalten (der laufende Schritt endet).</translation>
    </message>
</context>
<context>
    <name>ModActions</name>
    <message>
        <source>The picture chosen in the tabs cannot be shown.</source>
        <translation>Das in den Registerkarten gewählte Bild kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Gridwerk - Install a mod</source>
        <translation>Gridwerk - Mod installieren</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>Id: %1. Licence: %2.</source>
        <translation>Id: %1. Lizenz: %2.</translation>
    </message>
    <message>
        <source>Web page: %1</source>
        <translation>Webseite: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Version %1 of this mod is installed: it is replaced whole.</source>
        <translation>Version %1 dieser Mod ist installiert: Sie wird vollständig ersetzt.</translation>
    </message>
    <message>
        <source>Each original is kept before the mod changes it; REMOVE in the Mods window puts back what the mod changed.</source>
        <translation>Jedes Original wird gesichert, bevor die Mod es ändert; ENTFERNEN im Fenster Mods legt zurück, was die Mod geändert hat.</translation>
    </message>
    <message>
        <source>the mod&apos;s paint</source>
        <translation>die Lackierung der Mod</translation>
    </message>
    <message>
        <source>the mod&apos;s track and sky</source>
        <translation>Fahrbahn und Himmel der Mod</translation>
    </message>
    <message>
        <source>the mod&apos;s wave and settings</source>
        <translation>Wave und Einstellungen der Mod</translation>
    </message>
    <message>
        <source>music while loading %1, engines&apos; volume %2, heard up to %3</source>
        <translation>Musik beim Laden %1, Lautstärke der Motoren %2, hörbar bis %3</translation>
    </message>
    <message>
        <source> (the game holds it already)</source>
        <translation> (das Spiel hat es schon)</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLIEREN</translation>
    </message>
    <message>
        <source>The mod %1 was not installed; what it had changed was put back.</source>
        <translation>Die Mod %1 wurde nicht installiert; was sie geändert hatte, wurde zurückgelegt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 (under %2)</source>
        <translation>%1 (unter %2)</translation>
    </message>
    <message>
        <source>The mod cannot be installed; nothing was changed.</source>
        <translation>Die Mod kann nicht installiert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Files the mod %1 changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Dateien, die die Mod %1 geändert hat, wurden seitdem anderswo geändert (von einem anderen Programm oder vom Spiel):</translation>
    </message>
    <message>
        <source>Yes: remove the mod all the same; those changes are lost.
No: leave the mod installed.</source>
        <translation>Ja: die Mod trotzdem entfernen; diese Änderungen gehen verloren.
Nein: die Mod installiert lassen.</translation>
    </message>
    <message>
        <source>The mod %1 was left installed.</source>
        <translation>Die Mod %1 blieb installiert.</translation>
    </message>
    <message>
        <source>Removed %1: what it changed is back as it was before it.</source>
        <translation>%1 entfernt: Was sie geändert hat, ist wieder wie vorher.</translation>
    </message>
    <message>
        <source>RESTORE ALL puts the game back as installed. It first removes every installed mod:</source>
        <translation>ALLE WIEDERHERSTELLEN setzt das Spiel auf den Stand der Installation zurück. Zuerst entfernt es jede installierte Mod:</translation>
    </message>
    <message>
        <source>and then puts back every kept original.

Yes: remove the mods and restore all.
No: change nothing.</source>
        <translation>und legt dann jedes gesicherte Original zurück.

Ja: die Mods entfernen und alles wiederherstellen.
Nein: nichts ändern.</translation>
    </message>
    <message>
        <source>Files the mods changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Dateien, die die Mods geändert haben, wurden seitdem anderswo geändert (von einem anderen Programm oder vom Spiel):</translation>
    </message>
    <message>
        <source>Yes: remove the mods all the same; those changes are lost.
No: leave the mods that are left installed, and restore nothing.</source>
        <translation>Ja: die Mods trotzdem entfernen; diese Änderungen gehen verloren.
Nein: die übrigen Mods installiert lassen und nichts wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>ModInstallPreview</name>
    <message>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>What the installation changes</source>
        <translation>Was die Installation ändert</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Wird zu</translation>
    </message>
    <message>
        <source>Now owned by</source>
        <translation>Gehört jetzt zu</translation>
    </message>
    <message>
        <source>no mod</source>
        <translation>keiner Mod</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <translation>%1, gehört zu %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of these another installed mod owns (%1): installing replaces its part there, and removing this mod later gives it back. Tick the box to install over it, or cancel.</source>
        <translation>
            <numerusform>%n davon besitzt eine andere installierte Mod (%1): Installieren ersetzt ihren Teil dort, und späteres Entfernen dieser Mod gibt ihn zurück. Kreuzen Sie das Feld an, um darüber zu installieren, oder brechen Sie ab.</numerusform>
            <numerusform>%n davon besitzt eine andere installierte Mod (%1): Installieren ersetzt ihren Teil dort, und späteres Entfernen dieser Mod gibt ihn zurück. Kreuzen Sie das Feld an, um darüber zu installieren, oder brechen Sie ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>No installed mod owns any of these.</source>
        <translation>Keine installierte Mod besitzt eines davon.</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Kein Vorschaubild</translation>
    </message>
</context>
<context>
    <name>ModsWindow</name>
    <message>
        <source>Installed mods</source>
        <translation>Installierte Mods</translation>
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
        <translation>Autor</translation>
    </message>
    <message>
        <source>Owns</source>
        <translation>Besitzt</translation>
    </message>
    <message>
        <source>Choose a mod file, see what it changes, then install it</source>
        <translation>Eine Mod-Datei wählen, sehen, was sie ändert, und sie dann installieren</translation>
    </message>
    <message>
        <source>Put back what the chosen mod changed</source>
        <translation>Zurücklegen, was die gewählte Mod geändert hat</translation>
    </message>
    <message>
        <source>Make a mod file of what the editor changed in the game</source>
        <translation>Aus den Änderungen des Editors am Spiel eine Mod-Datei erstellen</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>Id: %1</translation>
    </message>
    <message>
        <source>The installed mods could not be read.</source>
        <translation>Die installierten Mods konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list of the installed mods could not be read; nothing was changed.</source>
        <translation>Die Liste der installierten Mods konnte nicht gelesen werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No mod is installed: the game is as the editor&apos;s changes and the game&apos;s own files make it.</source>
        <translation>Keine Mod ist installiert: Das Spiel ist so, wie die Änderungen des Editors und die eigenen Dateien des Spiels es machen.</translation>
    </message>
    <message>
        <source>1 mod installed.</source>
        <translation>1 Mod installiert.</translation>
    </message>
    <message>
        <source>%1 mods installed.</source>
        <translation>%1 Mods installiert.</translation>
    </message>
    <message>
        <source>Install a mod</source>
        <translation>Mod installieren</translation>
    </message>
    <message>
        <source>The mod %1 was not removed whole.</source>
        <translation>Die Mod %1 wurde nicht vollständig entfernt.</translation>
    </message>
    <message>
        <source>What the editor changed could not be read; no mod was made.</source>
        <translation>Die Änderungen des Editors konnten nicht gelesen werden; es wurde keine Mod erstellt.</translation>
    </message>
    <message>
        <source>Mod saved as %1.</source>
        <translation>Mod gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>NoInstallationWindow</name>
    <message>
        <source>Places looked at</source>
        <translation>Durchsuchte Orte</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>What was there</source>
        <translation>Was dort war</translation>
    </message>
    <message>
        <source>Taken for</source>
        <translation>Gehalten für</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>PaintingKit</name>
    <message>
        <source>car %1</source>
        <translation>Wagen %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>Fahrbahn %1</translation>
    </message>
    <message>
        <source>sky %1</source>
        <translation>Himmel %1</translation>
    </message>
    <message>
        <source> (waiting for a complete picture)</source>
        <translation> (wartet auf ein vollständiges Bild)</translation>
    </message>
    <message>
        <source>Context menu (Shift+F10): palette, paint template, test pattern, watching a file. Drop a picture file here to open it for this slot.</source>
        <translation>Kontextmenü (Umschalt+F10): Palette, Lackiervorlage, Testmuster, Datei überwachen. Eine Bilddatei hier ablegen, um sie für diesen Platz zu öffnen.</translation>
    </message>
    <message>
        <source>BMP, PNG or JPEG pictures</source>
        <translation>BMP-, PNG- oder JPEG-Bilder</translation>
    </message>
    <message>
        <source>Painting: %1</source>
        <translation>Lackierung: %1</translation>
    </message>
    <message>
        <source>Save &amp;palette...</source>
        <translation>&amp;Palette speichern...</translation>
    </message>
    <message>
        <source>Save Insert &amp;Options palette...</source>
        <translation>Palette der Einfüge-&amp;Optionen speichern...</translation>
    </message>
    <message>
        <source>Save paint &amp;template...</source>
        <translation>Lackier&amp;vorlage speichern...</translation>
    </message>
    <message>
        <source>Save picture with &amp;grid...</source>
        <translation>Bild mit &amp;Raster speichern...</translation>
    </message>
    <message>
        <source>Insert test p&amp;attern</source>
        <translation>&amp;Testmuster einfügen</translation>
    </message>
    <message>
        <source>&amp;Watch file...</source>
        <translation>Datei &amp;überwachen...</translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation>Überwachung &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Insert on save</source>
        <translation>Beim Speichern &amp;einfügen</translation>
    </message>
    <message>
        <source>Save Insert Options palette of %1</source>
        <translation>Palette der Einfüge-Optionen von %1 speichern</translation>
    </message>
    <message>
        <source>Save palette of %1</source>
        <translation>Palette von %1 speichern</translation>
    </message>
    <message>
        <source>Save picture with grid of %1</source>
        <translation>Bild mit Raster von %1 speichern</translation>
    </message>
    <message>
        <source>Save paint template of %1</source>
        <translation>Lackiervorlage von %1 speichern</translation>
    </message>
    <message>
        <source>Insert test pattern puts a paint template of numbered cells into the game in place of the %1 (%2), so that you see in the game which cell lands where. The picture shown now is replaced; the game&apos;s original is kept in the backups before the insert.

Go on?</source>
        <translation>Testmuster einfügen legt eine Lackiervorlage mit nummerierten Feldern anstelle von %1 (%2) ins Spiel, damit Sie im Spiel sehen, welches Feld wo landet. Das angezeigte Bild wird ersetzt; das Original des Spiels wird vor dem Einfügen in den Sicherungen aufbewahrt.

Fortfahren?</translation>
    </message>
    <message>
        <source>Watch a picture file for %1</source>
        <translation>Bilddatei für %1 überwachen</translation>
    </message>
    <message>
        <source>WATCHING %1 for %2</source>
        <translation>ÜBERWACHT %1 für %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be watched.</source>
        <translation>%1 ist keine Datei, die überwacht werden kann.</translation>
    </message>
</context>
<context>
    <name>PictureViewport</name>
    <message>
        <source>%1 viewport</source>
        <translation>Ansicht: %1</translation>
    </message>
    <message>
        <source>%1 scroll</source>
        <translation>Bildlauf: %1</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Bild der Fahrbahn</translation>
    </message>
    <message>
        <source>Sky picture</source>
        <translation>Bild des Himmels</translation>
    </message>
</context>
<context>
    <name>PrefixFolderDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix with F1RS in it (%2).

Choose the prefix&apos;s own folder: the one that holds drive_c, in which drive_c/windows/ubisoft/Ubi.ini names the game&apos;s folder.</source>
        <translation>%1 ist kein Wine-Präfix mit F1RS darin (%2).

Wählen Sie den Ordner des Präfixes selbst: den, der drive_c enthält, in dem drive_c/windows/ubisoft/Ubi.ini den Ordner des Spiels nennt.</translation>
    </message>
</context>
<context>
    <name>SoundImportDialog</name>
    <message>
        <source>IMPORT ALL from %1 would change %2 sounds, as below. Each wave&apos;s original and the bank&apos;s are kept first.</source>
        <translation>ALLE IMPORTIEREN aus %1 würde %2 Sounds ändern, wie unten gezeigt. Das Original jeder Wave und das der Soundbank werden zuerst gesichert.</translation>
    </message>
    <message>
        <source>What would change</source>
        <translation>Was sich ändern würde</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Left out, as they name no sound: %1.</source>
        <translation>Ausgelassen, da sie keinen Sound nennen: %1.</translation>
    </message>
</context>
<context>
    <name>SoundOptionsBox</name>
    <message>
        <source>The game&apos;s sound options could not be read, so the Current Sound Options show no values. INSERT SOUND OPTIONS will not change the file until it can be read.

</source>
        <translation>Die Sound-Optionen des Spiels konnten nicht gelesen werden, daher zeigen die Aktuellen Sound-Optionen keine Werte. SOUND-OPTIONEN EINFÜGEN ändert die Datei erst, wenn sie gelesen werden kann.

</translation>
    </message>
    <message>
        <source>%1 is %2 in the game&apos;s file; the list goes up to %3.</source>
        <translation>%1 ist %2 in der Datei des Spiels; die Liste reicht bis %3.</translation>
    </message>
    <message>
        <source>

That list shows no value; choose one before pressing INSERT SOUND OPTIONS.</source>
        <translation>

Diese Liste zeigt keinen Wert; wählen Sie einen, bevor Sie SOUND-OPTIONEN EINFÜGEN drücken.</translation>
    </message>
    <message>
        <source>The sound options were not written; the game&apos;s file is unchanged.

</source>
        <translation>Die Sound-Optionen wurden nicht geschrieben; die Datei des Spiels ist unverändert.

</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>An Error has occured. Usually because the file you selected is not in the f1rs\f1datab\Resson\ directory</source>
        <translation>Ein Fehler ist aufgetreten, meist weil die gewählte Datei nicht im Ordner f1rs\f1datab\Resson\ liegt</translation>
    </message>
    <message>
        <source>wave files (.wav)</source>
        <translation>Wave-Dateien (.wav)</translation>
    </message>
    <message>
        <source>Replace Selected sound with new sound</source>
        <translation>Gewählten Sound durch einen neuen ersetzen</translation>
    </message>
    <message>
        <source>Plays External regardless of setting</source>
        <translation>Spielt die externe Datei, egal wie eingestellt</translation>
    </message>
    <message>
        <source>Automatic update</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>PLAY - </source>
        <translation>ABSPIELEN - </translation>
    </message>
    <message>
        <source>REPLACE - </source>
        <translation>ERSETZEN - </translation>
    </message>
    <message>
        <source>Select the sound to replace in the list first, then drop the wave on it again.</source>
        <translation>Wählen Sie zuerst den zu ersetzenden Sound in der Liste und legen Sie die Wave dann erneut darauf ab.</translation>
    </message>
    <message>
        <source>Select Replacement SOUND</source>
        <translation>Ersatz-SOUND wählen</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>This is the size that F1RS thinks the sound is</source>
        <translation>Die Größe, die F1RS für den Sound annimmt</translation>
    </message>
    <message>
        <source>F1RS will begin playing a looped sound from here </source>
        <translation>F1RS beginnt einen Sound in Schleife ab hier zu spielen </translation>
    </message>
    <message>
        <source>Will  stop here and go back to the start</source>
        <translation>Hält hier an und springt zum Anfang zurück</translation>
    </message>
    <message>
        <source>1 = Yes , 0 = No</source>
        <translation>1 = Ja , 0 = Nein</translation>
    </message>
    <message>
        <source>Serious?</source>
        <translation>Im Ernst?</translation>
    </message>
    <message>
        <source>Externally means F1RS gets the sound from the wav file stored in the f1datab\resson\ directory. Internally means it gets it from the Bnm_0.bnm file</source>
        <translation>Extern: F1RS holt den Sound aus der wav-Datei im Ordner f1datab\resson\. Intern: aus der Soundbank Bnm_0.bnm</translation>
    </message>
    <message>
        <source>16bit or 8bit Sound</source>
        <translation>16-Bit- oder 8-Bit-Sound</translation>
    </message>
    <message>
        <source>This is what the actual size of the wave file not what F1RS thinks. Sound size above should be made to match this</source>
        <translation>Die tatsächliche Größe der Wave-Datei, nicht die, die F1RS annimmt. Die Soundgröße oben sollte dazu passen</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Gridwerk is loading</source>
        <translation>Gridwerk wird geladen</translation>
    </message>
</context>
<context>
    <name>TracksPage</name>
    <message>
        <source>No circuit selected. Select a circuit in the list first</source>
        <translation>Keine Strecke gewählt. Wählen Sie zuerst eine Strecke in der Liste</translation>
    </message>
    <message>
        <source>Track and sky pictures</source>
        <translation>Bilder von Fahrbahn und Himmel</translation>
    </message>
    <message>
        <source>Extracting all tracks may take up to 3 mins</source>
        <translation>Das Entpacken aller Strecken kann bis zu 3 Min. dauern</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>EINFÜGEN - </translation>
    </message>
    <message>
        <source>INSERT - N/A</source>
        <translation>EINFÜGEN - k. A.</translation>
    </message>
    <message>
        <source>Select Replacement TRACK bitmap</source>
        <translation>Ersatz-Bitmap der FAHRBAHN wählen</translation>
    </message>
    <message>
        <source>track picture</source>
        <translation>Bild der Fahrbahn</translation>
    </message>
    <message>
        <source>The track tool %1 ran but did not do its work.</source>
        <translation>Das Streckenwerkzeug %1 lief, hat seine Arbeit aber nicht getan.</translation>
    </message>
    <message>
        <source>The track tool %1 was stopped before it finished.</source>
        <translation>Das Streckenwerkzeug %1 wurde angehalten, bevor es fertig war.</translation>
    </message>
    <message>
        <source>The track tool f1tradv.exe could not be run from %1.</source>
        <translation>Das Streckenwerkzeug f1tradv.exe konnte nicht aus %1 gestartet werden.</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>EXTRACT - </source>
        <translation>ENTPACKEN - </translation>
    </message>
    <message>
        <source>Select Replacement SKY bitmap</source>
        <translation>Ersatz-Bitmap des HIMMELS wählen</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>Bild des Himmels</translation>
    </message>
    <message>
        <source>Save Current Track Image</source>
        <translation>Aktuelles Bild der Fahrbahn speichern</translation>
    </message>
    <message>
        <source>Save Current SKY Image</source>
        <translation>Aktuelles HIMMELS-Bild speichern</translation>
    </message>
    <message>
        <source>No image selected. Open a Track bitmap first</source>
        <translation>Kein Bild gewählt. Öffnen Sie zuerst eine Bitmap der Fahrbahn</translation>
    </message>
</context>
<context>
    <name>WaveDetailsBox</name>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>File Size (-hdr):</source>
        <translation>Größe (ohne Kopf):</translation>
    </message>
    <message>
        <source>Can be Used:</source>
        <translation>Verwendbar:</translation>
    </message>
    <message>
        <source>Compared with the current wave: </source>
        <translation>Verglichen mit der aktuellen Wave: </translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>%1: not there</source>
        <translation>%1: nicht vorhanden</translation>
    </message>
    <message>
        <source>The sound player %1 could not be loaded, so sounds cannot be played. It was looked for here:

%2</source>
        <translation>Der Soundplayer %1 konnte nicht geladen werden, daher können keine Sounds abgespielt werden. Gesucht wurde hier:

%2</translation>
    </message>
</context>
<context>
    <name>WaveStrip</name>
    <message>
        <source>Plays the sound as the game plays a looped one: to Loop Ends, then from Loop Starts again and again</source>
        <translation>Spielt den Sound, wie das Spiel einen Schleifensound spielt: bis Schleifenende, dann immer wieder ab Schleifenanfang</translation>
    </message>
    <message>
        <source>Writes every sound&apos;s wave as NN-name.wav and every record in sounds.json into a folder</source>
        <translation>Schreibt die Wave jedes Sounds als NN-Name.wav und jeden Eintrag in sounds.json in einen Ordner</translation>
    </message>
    <message>
        <source>Takes the waves and sounds.json of a folder, after a preview of what would change</source>
        <translation>Übernimmt die Waves und die sounds.json eines Ordners nach einer Vorschau dessen, was sich ändern würde</translation>
    </message>
    <message>
        <source>The wave cannot be shown: </source>
        <translation>Die Wave kann nicht angezeigt werden: </translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Kein Sound gewählt</translation>
    </message>
    <message>
        <source>Last replacement: </source>
        <translation>Letzter Ersatz: </translation>
    </message>
    <message>
        <source>Wave: </source>
        <translation>Wave: </translation>
    </message>
    <message>
        <source>EXPORT ALL: the folder to write every sound into</source>
        <translation>ALLE EXPORTIEREN: der Ordner, in den alle Sounds geschrieben werden</translation>
    </message>
    <message>
        <source>EXPORT ALL wrote %1 waves and %2 into %3.</source>
        <translation>ALLE EXPORTIEREN hat %1 Waves und %2 in %3 geschrieben.</translation>
    </message>
    <message>
        <source>IMPORT ALL: the folder of waves (NN-name.wav or name.wav) and sounds.json to take</source>
        <translation>ALLE IMPORTIEREN: der Ordner mit den Waves (NN-Name.wav oder Name.wav) und der sounds.json</translation>
    </message>
    <message>
        <source>IMPORT ALL changed %1 sounds.</source>
        <translation>ALLE IMPORTIEREN hat %1 Sounds geändert.</translation>
    </message>
    <message>
        <source>The loop cannot be played: %1. Loop Starts must lie before Loop Ends, both within the wave.</source>
        <translation>Die Schleife kann nicht abgespielt werden: %1. Schleifenanfang muss vor Schleifenende liegen, beide innerhalb der Wave.</translation>
    </message>
    <message>
        <source>The sound cannot be played: no folder for it could be made (%1)</source>
        <translation>Der Sound kann nicht abgespielt werden: Es konnte kein Ordner dafür angelegt werden (%1)</translation>
    </message>
    <message>
        <source>These sounds have no wave file, so only their records were written: %1.</source>
        <translation>Diese Sounds haben keine Wave-Datei, daher wurden nur ihre Einträge geschrieben: %1.</translation>
    </message>
    <message>
        <source>Nothing to import: every sound in %1 is as the game has it. Nothing was written.</source>
        <translation>Nichts zu importieren: Jeder Sound in %1 ist so, wie das Spiel ihn hat. Nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Kein Sound gewählt</translation>
    </message>
    <message>
        <source>; cursor at frame </source>
        <translation>; Cursor bei Frame </translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außerhalb</translation>
    </message>
</context>
<context>
    <name>WorldChoice</name>
    <message>
        <source>The installation chosen before, in %1, is not used: %2.</source>
        <translation>Die zuvor gewählte Installation in %1 wird nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>The choice of installation could not be kept in %1, so Gridwerk will ask again at its next start.</source>
        <translation>Die Wahl der Installation konnte nicht in %1 gespeichert werden; Gridwerk fragt beim nächsten Start erneut.</translation>
    </message>
</context>
<context>
    <name>gw::ui::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Dateiname falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Fehler beim Lesen/Schreiben des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Error %1 - %2</source>
        <extracomment>The report of a numbered failure: %1 its number, %2 its description.</extracomment>
        <translation>Fehler %1 - %2</translation>
    </message>
</context>
<context>
    <name>gw::ui::names</name>
    <message>
        <source>  CARS  </source>
        <translation>  WAGEN  </translation>
    </message>
    <message>
        <source>  TRACKS  </source>
        <translation>  STRECKEN  </translation>
    </message>
    <message>
        <source>  SOUND </source>
        <translation>  SOUND </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> HILFE </translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>NEW CAR</source>
        <translation>NEUER WAGEN</translation>
    </message>
    <message>
        <source>SAVE CAR</source>
        <translation>WAGEN SPEICHERN</translation>
    </message>
    <message>
        <source>Insert Options</source>
        <translation>Einfüge-Optionen</translation>
    </message>
    <message>
        <source>Car Image to be inserted is a 24bit image</source>
        <translation>Das einzufügende Wagenbild hat 24 Bit</translation>
    </message>
    <message>
        <source>Transparent Colour</source>
        <translation>Transparenzfarbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Depth Limit</source>
        <translation>Farbtiefe max.</translation>
    </message>
    <message>
        <source>EXTRACT ALL</source>
        <translation>ALLE ENTPACKEN</translation>
    </message>
    <message>
        <source>INSERT ALL</source>
        <translation>ALLE EINFÜGEN</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>NEW CARSET</source>
        <translation>NEUER WAGENSATZ</translation>
    </message>
    <message>
        <source>SAVE CARSET</source>
        <translation>WAGENSATZ SPEICHERN</translation>
    </message>
    <message>
        <source>Current Sound Options</source>
        <translation>Aktuelle Sound-Optionen</translation>
    </message>
    <message>
        <source>Distance other Cars Engines can be heard</source>
        <translation>Hörweite der Motoren anderer Wagen</translation>
    </message>
    <message>
        <source>Volume of Other Car Engines</source>
        <translation>Lautstärke der Motoren anderer Wagen</translation>
    </message>
    <message>
        <source>Music during Loading of tracks</source>
        <translation>Musik beim Laden der Strecken</translation>
    </message>
    <message>
        <source>INSERT SOUND OPTIONS</source>
        <translation>SOUND-OPTIONEN EINFÜGEN</translation>
    </message>
    <message>
        <source>Insert on save</source>
        <translation>Beim Speichern einfügen</translation>
    </message>
    <message>
        <source>STOP WATCHING</source>
        <translation>ÜBERWACHUNG BEENDEN</translation>
    </message>
    <message>
        <source>NEW TRACK</source>
        <translation>NEUE FAHRBAHN</translation>
    </message>
    <message>
        <source>SAVE TRACK</source>
        <translation>FAHRBAHN SPEICHERN</translation>
    </message>
    <message>
        <source>NEW SKY</source>
        <translation>NEUER HIMMEL</translation>
    </message>
    <message>
        <source>SAVE SKY</source>
        <translation>HIMMEL SPEICHERN</translation>
    </message>
    <message>
        <source>EXTRACT</source>
        <translation>ENTPACKEN</translation>
    </message>
    <message>
        <source>Bank 0 Sounds</source>
        <translation>Sounds der Soundbank 0</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound Size</source>
        <translation>Soundgröße</translation>
    </message>
    <message>
        <source>Loop Starts</source>
        <translation>Schleifenanfang</translation>
    </message>
    <message>
        <source>Loop Ends</source>
        <translation>Schleifenende</translation>
    </message>
    <message>
        <source>Looped Sound</source>
        <translation>Schleifensound</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Sound Stored</source>
        <translation>Sound gespeichert</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Actual File Size (excluding header)</source>
        <translation>Tatsächliche Dateigröße (ohne Kopf)</translation>
    </message>
    <message>
        <source>INSERT SETTINGS</source>
        <translation>EINSTELLUNGEN EINFÜGEN</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>ERSETZEN</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ABSPIELEN</translation>
    </message>
    <message>
        <source>When Replacing sounds  automatically update parameters and insert settings into the Bnm_0.bnm file (Recommeded)</source>
        <translation>Beim Ersetzen von Sounds die Parameter automatisch anpassen und die Einstellungen in die Soundbank Bnm_0.bnm einfügen (empfohlen)</translation>
    </message>
    <message>
        <source> If you want to use this editor for sounds made by others then you will need to know the Settings for the above that they recommend for their sound</source>
        <translation> Um mit diesem Editor Sounds anderer zu verwenden, brauchen Sie die Einstellungen oben, die sie für ihren Sound empfehlen</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>&amp;LOOP</source>
        <translation>&amp;SCHLEIFE</translation>
    </message>
    <message>
        <source>E&amp;XPORT ALL...</source>
        <translation>ALLE E&amp;XPORTIEREN...</translation>
    </message>
    <message>
        <source>I&amp;MPORT ALL...</source>
        <translation>ALLE I&amp;MPORTIEREN...</translation>
    </message>
    <message>
        <source>If you are having problems with the editor please try the following:</source>
        <translation>Wenn Sie Probleme mit dem Editor haben, versuchen Sie Folgendes:</translation>
    </message>
    <message>
        <source>1. Read the entire readme file included with the editor </source>
        <translation>1. Lesen Sie die ganze Readme-Datei, die dem Editor beiliegt </translation>
    </message>
    <message>
        <source>2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ</source>
        <translation>2. Lesen Sie die FAQ unter - https://github.com/gridwerk/gridwerk/wiki/FAQ</translation>
    </message>
    <message>
        <source>3. If none of above solve your problems and your confident that              youve performed everything correctly then email me:                           gridwerk-support@users.noreply.github.com </source>
        <translation>3. Wenn nichts davon Ihre Probleme löst und Sie sicher sind,              alles richtig gemacht zu haben, schreiben Sie mir:                           gridwerk-support@users.noreply.github.com </translation>
    </message>
    <message>
        <source>Gridwerk Version 1.5 - an editor for F1RS</source>
        <translation>Gridwerk Version 1.5 - ein Editor für F1RS</translation>
    </message>
    <message>
        <source>Thanks to everyone who paints cars and tracks and records sounds for F1RS,
to the players who try the editor under Windows and Wine and report what they find,
and to the Qt and GoogleTest projects.</source>
        <translation>Danke allen, die Wagen und Strecken lackieren und Sounds für F1RS aufnehmen,
den Spielern, die den Editor unter Windows und Wine ausprobieren und melden, was sie finden,
und den Projekten Qt und GoogleTest.</translation>
    </message>
    <message>
        <source>&amp;BACKUPS...</source>
        <translation>&amp;SICHERUNGEN...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>Ö&amp;FFNEN</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRECHEN</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Picture for the game</source>
        <translation>Bild für das Spiel</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>Highlight a picture to see it as the game will get it</source>
        <translation>Markieren Sie ein Bild, um es so zu sehen, wie das Spiel es erhält</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio</source>
        <translation>&amp;Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill</source>
        <translation>&amp;Strecken zum Füllen</translation>
    </message>
    <message>
        <source>&amp;Dither</source>
        <translation>&amp;Dithering</translation>
    </message>
    <message>
        <source>C&amp;heckerboard for transparent</source>
        <translation>Sc&amp;hachbrett für Transparenz</translation>
    </message>
    <message>
        <source>Actual si&amp;ze (1:1)</source>
        <translation>Tatsächliche &amp;Größe (1:1)</translation>
    </message>
    <message>
        <source> Loading.....</source>
        <translation> Wird geladen.....</translation>
    </message>
    <message>
        <source>Version {version}  {release month}</source>
        <translation>Version {version}  {release month}</translation>
    </message>
    <message>
        <source>Gridwerk - Choose the installation</source>
        <translation>Gridwerk - Installation wählen</translation>
    </message>
    <message>
        <source>Installations of F1RS found. Choose the one to work on:</source>
        <translation>Gefundene Installationen von F1RS. Wählen Sie die, an der Sie arbeiten möchten:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Anderer &amp;Ordner...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Gridwerk - F1RS not found</source>
        <translation>Gridwerk - F1RS nicht gefunden</translation>
    </message>
    <message>
        <source>Gridwerk could not find F1RS in any Wine prefix.</source>
        <translation>Gridwerk hat F1RS in keinem Wine-Präfix gefunden.</translation>
    </message>
    <message>
        <source>If the game is installed, choose the folder of its Wine prefix (the folder that holds drive_c). Gridwerk remembers it for its next start.</source>
        <translation>Wenn das Spiel installiert ist, wählen Sie den Ordner seines Wine-Präfixes (den Ordner mit drive_c). Gridwerk merkt ihn sich für den nächsten Start.</translation>
    </message>
    <message>
        <source>Places looked at:</source>
        <translation>Durchsuchte Orte:</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose the Wine prefix that holds F1RS</source>
        <translation>Wine-Präfix mit F1RS wählen</translation>
    </message>
    <message>
        <source>Gridwerk - Backups of the game&apos;s originals</source>
        <translation>Gridwerk - Sicherungen der Originale des Spiels</translation>
    </message>
    <message>
        <source>Before the editor first changes a file of the game, it keeps the file&apos;s original. Choose the originals to put back and press RESTORE, or put every one back with RESTORE ALL.</source>
        <translation>Bevor der Editor eine Datei des Spiels zum ersten Mal ändert, sichert er ihr Original. Wählen Sie die Originale, die zurück sollen, und drücken Sie WIEDERHERSTELLEN, oder legen Sie mit ALLE WIEDERHERSTELLEN alle zurück.</translation>
    </message>
    <message>
        <source>&amp;RESTORE</source>
        <translation>&amp;WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>RESTORE &amp;ALL</source>
        <translation>&amp;ALLE WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>&amp;VERIFY</source>
        <translation>&amp;PRÜFEN</translation>
    </message>
    <message>
        <source>RE&amp;FRESH</source>
        <translation>A&amp;KTUALISIEREN</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>S&amp;CHLIESSEN</translation>
    </message>
    <message>
        <source>IMPORT ALL</source>
        <translation>ALLE IMPORTIEREN</translation>
    </message>
    <message>
        <source>&amp;IMPORT</source>
        <translation>&amp;IMPORTIEREN</translation>
    </message>
    <message>
        <source>Gridwerk - Waiting</source>
        <translation>Gridwerk - Warten</translation>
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
        <translation>Eine Mod ist eine Datei mit Lackierungen, Strecken, Sounds und Sound-Optionen, die sich in einem Schritt installieren lässt (die Originale des Spiels werden zuerst gesichert) und in einem Schritt wieder entfernt wird.</translation>
    </message>
    <message>
        <source>&amp;INSTALL...</source>
        <translation>&amp;INSTALLIEREN...</translation>
    </message>
    <message>
        <source>&amp;REMOVE</source>
        <translation>&amp;ENTFERNEN</translation>
    </message>
    <message>
        <source>&amp;MAKE MOD...</source>
        <translation>&amp;MOD ERSTELLEN...</translation>
    </message>
    <message>
        <source>Gridwerk - Make a mod</source>
        <translation>Gridwerk - Mod erstellen</translation>
    </message>
    <message>
        <source>&amp;What the editor changed (ticked: in the mod):</source>
        <translation>Vom Editor &amp;geändert (angekreuzt: in der Mod):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>I&amp;d:</source>
        <translation>I&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>A&amp;utor:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Licence:</source>
        <translation>&amp;Lizenz:</translation>
    </message>
    <message>
        <source>Web pa&amp;ge:</source>
        <translation>&amp;Webseite:</translation>
    </message>
    <message>
        <source>&amp;Preview picture:</source>
        <translation>V&amp;orschaubild:</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD...</source>
        <translation>MOD &amp;SPEICHERN...</translation>
    </message>
    <message>
        <source>Gridwerk - Install</source>
        <translation>Gridwerk - Installieren</translation>
    </message>
    <message>
        <source>R&amp;eplace what another mod put there</source>
        <translation>&amp;Ersetzen, was eine andere Mod dort abgelegt hat</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLIEREN</translation>
    </message>
</context>
</TS>
