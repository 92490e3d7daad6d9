<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
