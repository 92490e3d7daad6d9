<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupsWindow</name>
    <message>
        <source>circuit %1 (%2), track and sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absent (the editor made it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s file is its original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s file holds what the editor last wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program (or the game) changed the file since the editor&apos;s last write; restoring it puts the original back over that change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged since kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept originals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the chosen originals back into the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put every kept original back into the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check every kept copy against its SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the states of the game&apos;s files again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept originals could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of the game&apos;s kept originals could not be read; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No original is kept yet: the editor keeps each file&apos;s original before it first changes the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 original kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 originals kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 changed elsewhere since the editor&apos;s last write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept copy missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY found the kept copy of this original missing or damaged, so it cannot be restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept at %1 (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the other %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed elsewhere since the editor&apos;s last write (by another program, or by the game):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring puts the original back over that change, which is then lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore it.
No: leave it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore them.
No: leave them as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore it as well as %1.
No: leave it as it is and restore %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore them as well as %1.
No: leave them as they are and restore %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left as they are: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original was not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every original was restored. Restored before the failure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car pictures were extracted from the restored archive, but the selected car cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original chosen was changed together with another by one action (a wave and the bank record that describes it), and one is wrong without the other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore both together.
No: restore nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: restore all %1 together.
No: restore nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kept originals are intact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 kept original is missing or damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept originals are missing or damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be restored. What was found (in %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept copies could not be checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarsPage</name>
    <message>
        <source>Car picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take up to 2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of this car could not be shown.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Replacement Car bitmap for image </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current CAR Image </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open new CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occured whilst trying to perform this task. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once Conversion is Completed then click OK to Insert into Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionPreview</name>
    <message>
        <source>Original picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture as the game gets it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparent colour %1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent parts show over a checkerboard; in the game they show in the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent parts show in the %1, as in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be used: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the file is, 24 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has f1rspal.exe convert it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 bits, %3 colours used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(at most %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN puts this converted picture into the game&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pixel of the picture has the transparent colour and will be transparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels of the picture have the transparent colour and will be transparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the form the game takes: OPEN copies it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the file is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot has no picture now to take its size from: OPEN copies this bitmap as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 is a %2 picture of %3, not in the form the game takes.

Convert it to %4 with at most %5 colours, as the preview shows, and put it in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOADING CARSET...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVING CARSET...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OPEN CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SAVE CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OPEN SOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SAVE PALETTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SAVE TEMPLATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car set progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file has been selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a wave the editor can read, so it cannot replace the sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

It does not begin as a wave does (RIFF ... WAVE).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sound will not work with the editor as its not the correct format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error occured whilst trying to access this Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Only files can be dropped here: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be dropped here: only %2 can.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Gridwerk picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s files as they were before the editor first changed them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine prefix: %1
Tools run with: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertOptionsBox</name>
    <message>
        <source>Only select this option if the image you wish to insert is in 16bit colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationListWindow</name>
    <message>
        <source>Installations found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game folder (as Ubi.ini names it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine prefix on this computer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>An error has occured. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been running for %2 seconds without finishing.

Yes: keep waiting for it.
No: stop it (the current action ends).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoInstallationWindow</name>
    <message>
        <source>Places looked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaintingKit</name>
    <message>
        <source>car %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sky %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (waiting for a complete picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menu (Shift+F10): palette, paint template, test pattern, watching a file. Drop a picture file here to open it for this slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP, PNG or JPEG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Insert &amp;Options palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save paint &amp;template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture with &amp;grid...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert test p&amp;attern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert on save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Insert Options palette of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save palette of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture with grid of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save paint template of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert test pattern puts a paint template of numbered cells into the game in place of the %1 (%2), so that you see in the game which cell lands where. The picture shown now is replaced; the game&apos;s original is kept in the backups before the insert.

Go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a picture file for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a file that can be watched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WATCHING %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureViewport</name>
    <message>
        <source>%1 viewport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefixFolderDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix with F1RS in it (%2).

Choose the prefix&apos;s own folder: the one that holds drive_c, in which drive_c/windows/ubisoft/Ubi.ini names the game&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundImportDialog</name>
    <message>
        <source>IMPORT ALL from %1 would change %2 sounds, as below. Each wave&apos;s original and the bank&apos;s are kept first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Left out, as they name no sound: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundOptionsBox</name>
    <message>
        <source>The game&apos;s sound options could not be read, so the Current Sound Options show no values. INSERT SOUND OPTIONS will not change the file until it can be read.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 in the game&apos;s file; the list goes up to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

That list shows no value; choose one before pressing INSERT SOUND OPTIONS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound options were not written; the game&apos;s file is unchanged.

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>An Error has occured. Usually because the file you selected is not in the f1rs\f1datab\Resson\ directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave files (.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Selected sound with new sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays External regardless of setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPLACE - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the sound to replace in the list first, then drop the wave on it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Replacement SOUND</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the size that F1RS thinks the sound is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1RS will begin playing a looped sound from here </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will  stop here and go back to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 = Yes , 0 = No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serious?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externally means F1RS gets the sound from the wav file stored in the f1datab\resson\ directory. Internally means it gets it from the Bnm_0.bnm file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16bit or 8bit Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is what the actual size of the wave file not what F1RS thinks. Sound size above should be made to match this</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Gridwerk is loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TracksPage</name>
    <message>
        <source>No circuit selected. Select a circuit in the list first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track and sky pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting all tracks may take up to 3 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT - N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Replacement TRACK bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track tool %1 ran but did not do its work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track tool %1 was stopped before it finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track tool f1tradv.exe could not be run from %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveDetailsBox</name>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size (-hdr):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can be Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with the current wave: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>%1: not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound player %1 could not be loaded, so sounds cannot be played. It was looked for here:

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveStrip</name>
    <message>
        <source>Plays the sound as the game plays a looped one: to Loop Ends, then from Loop Starts again and again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes every sound&apos;s wave as NN-name.wav and every record in sounds.json into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the waves and sounds.json of a folder, after a preview of what would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wave cannot be shown: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last replacement: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loop cannot be played: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Loop Starts must lie before Loop Ends, both within the wave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound cannot be played: no folder for it could be made (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT ALL: the folder to write every sound into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT ALL wrote %1 waves and %2 into %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> These sounds have no wave file, so only their records were written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT ALL: the folder of waves (NN-name.wav or name.wav) and sounds.json to take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import: every sound in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is as the game has it. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT ALL changed %1 sounds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; cursor at frame </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldChoice</name>
    <message>
        <source>The installation chosen before, in %1, is not used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice of installation could not be kept in %1, so Gridwerk will ask again at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::ui::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 - %2</source>
        <extracomment>The report of a numbered failure: %1 its number, %2 its description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::ui::names</name>
    <message>
        <source>  CARS  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  TRACKS  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  SOUND </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> HELP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW CAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE CAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Image to be inserted is a 24bit image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRACT ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE CARSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sound Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance other Cars Engines can be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of Other Car Engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music during Loading of tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT SOUND OPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert on save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP WATCHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW TRACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE TRACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW SKY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE SKY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRACT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 0 Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looped Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual File Size (excluding header)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Replacing sounds  automatically update parameters and insert settings into the Bnm_0.bnm file (Recommeded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> If you want to use this editor for sounds made by others then you will need to know the Settings for the above that they recommend for their sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LOOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;XPORT ALL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;MPORT ALL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are having problems with the editor please try the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Read the entire readme file included with the editor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. If none of above solve your problems and your confident that              youve performed everything correctly then email me:                           gridwerk-support@users.noreply.github.com </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk Version 1.5 - an editor for F1RS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to everyone who paints cars and tracks and records sounds for F1RS,
to the players who try the editor under Windows and Wine and report what they find,
and to the Qt and GoogleTest projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BACKUPS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture for the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight a picture to see it as the game will get it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stretch to fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heckerboard for transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual si&amp;ze (1:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loading.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {version}  {release month}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk - Choose the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installations of F1RS found. Choose the one to work on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk - F1RS not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk could not find F1RS in any Wine prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game is installed, choose the folder of its Wine prefix (the folder that holds drive_c). Gridwerk remembers it for its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places looked at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Wine prefix that holds F1RS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridwerk - Backups of the game&apos;s originals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the editor first changes a file of the game, it keeps the file&apos;s original. Choose the originals to put back and press RESTORE, or put every one back with RESTORE ALL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;RESTORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTORE &amp;ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VERIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE&amp;FRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
