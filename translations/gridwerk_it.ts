<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BackupsWindow</name>
    <message>
        <source>circuit %1 (%2), track and sky</source>
        <translation>circuito %1 (%2), pista e cielo</translation>
    </message>
    <message>
        <source>absent (the editor made it)</source>
        <translation>assente (creato dall&apos;editor)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>The game&apos;s file is its original.</source>
        <translation>Il file del gioco è l&apos;originale.</translation>
    </message>
    <message>
        <source>The game&apos;s file holds what the editor last wrote.</source>
        <translation>Il file del gioco contiene ciò che l&apos;editor vi ha scritto per ultimo.</translation>
    </message>
    <message>
        <source>Another program (or the game) changed the file since the editor&apos;s last write; restoring it puts the original back over that change.</source>
        <translation>Un altro programma (o il gioco) ha modificato il file dopo l&apos;ultima scrittura dell&apos;editor; ripristinarlo rimette l&apos;originale sopra quella modifica.</translation>
    </message>
    <message>
        <source>unchanged since kept</source>
        <translation>invariato dal salvataggio</translation>
    </message>
    <message>
        <source>changed by the editor</source>
        <translation>modificato dall&apos;editor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>modificato altrove</translation>
    </message>
    <message>
        <source>Kept originals</source>
        <translation>Originali conservati</translation>
    </message>
    <message>
        <source>Put the chosen originals back into the game</source>
        <translation>Rimettere nel gioco gli originali scelti</translation>
    </message>
    <message>
        <source>Put every kept original back into the game</source>
        <translation>Rimettere nel gioco tutti gli originali conservati</translation>
    </message>
    <message>
        <source>Check every kept copy against its SHA-256</source>
        <translation>Verificare ogni copia conservata con il suo SHA-256</translation>
    </message>
    <message>
        <source>Read the states of the game&apos;s files again</source>
        <translation>Rileggere lo stato dei file del gioco</translation>
    </message>
    <message>
        <source>Original of</source>
        <translation>Originale di</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Kept on</source>
        <translation>Conservato il</translation>
    </message>
    <message>
        <source>Kept before</source>
        <translation>Conservato prima di</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Conservati in %1</translation>
    </message>
    <message>
        <source>The kept originals could not be read.</source>
        <translation>Non è stato possibile leggere gli originali conservati.</translation>
    </message>
    <message>
        <source>The list of the game&apos;s kept originals could not be read; nothing was changed.</source>
        <translation>Non è stato possibile leggere l&apos;elenco degli originali conservati del gioco; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>No original is kept yet: the editor keeps each file&apos;s original before it first changes the file.</source>
        <translation>Nessun originale è ancora conservato: l&apos;editor conserva l&apos;originale di ogni file prima di modificarlo per la prima volta.</translation>
    </message>
    <message>
        <source>1 original kept</source>
        <translation>1 originale conservato</translation>
    </message>
    <message>
        <source>%1 originals kept</source>
        <translation>%1 originali conservati</translation>
    </message>
    <message>
        <source>%1, %2 changed elsewhere since the editor&apos;s last write</source>
        <translation>%1, %2 modificati altrove dopo l&apos;ultima scrittura dell&apos;editor</translation>
    </message>
    <message>
        <source>kept copy missing or damaged</source>
        <translation>copia conservata assente o danneggiata</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Su questo computer: %1</translation>
    </message>
    <message>
        <source>VERIFY found the kept copy of this original missing or damaged, so it cannot be restored</source>
        <translation>VERIFICA ha trovato la copia conservata di questo originale assente o danneggiata, quindi non può essere ripristinato</translation>
    </message>
    <message>
        <source>Kept at %1 (UTC)</source>
        <translation>Conservato alle %1 (UTC)</translation>
    </message>
    <message>
        <source>the other %1</source>
        <translation>gli altri %1</translation>
    </message>
    <message>
        <source>Changed elsewhere since the editor&apos;s last write (by another program, or by the game):</source>
        <translation>Modificato altrove dopo l&apos;ultima scrittura dell&apos;editor (da un altro programma o dal gioco):</translation>
    </message>
    <message>
        <source>Restoring puts the original back over that change, which is then lost.</source>
        <translation>Il ripristino rimette l&apos;originale sopra quella modifica, che va quindi persa.</translation>
    </message>
    <message>
        <source>Yes: restore it.
No: leave it as it is.</source>
        <translation>Sì: ripristinarlo.
No: lasciarlo com&apos;è.</translation>
    </message>
    <message>
        <source>Yes: restore them.
No: leave them as they are.</source>
        <translation>Sì: ripristinarli.
No: lasciarli come sono.</translation>
    </message>
    <message>
        <source>Yes: restore it as well as %1.
No: leave it as it is and restore %1.</source>
        <translation>Sì: ripristinarlo insieme a %1.
No: lasciarlo com&apos;è e ripristinare %1.</translation>
    </message>
    <message>
        <source>Yes: restore them as well as %1.
No: leave them as they are and restore %1.</source>
        <translation>Sì: ripristinarli insieme a %1.
No: lasciarli come sono e ripristinare %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>Restored: %1.</source>
        <translation>Ripristinato: %1.</translation>
    </message>
    <message>
        <source>Left as they are: %1.</source>
        <translation>Lasciati come sono: %1.</translation>
    </message>
    <message>
        <source>The original was not restored.</source>
        <translation>L&apos;originale non è stato ripristinato.</translation>
    </message>
    <message>
        <source>Not every original was restored. Restored before the failure:</source>
        <translation>Non tutti gli originali sono stati ripristinati. Ripristinati prima dell&apos;errore:</translation>
    </message>
    <message>
        <source>The car pictures were extracted from the restored archive, but the selected car cannot be shown.</source>
        <translation>Le immagini delle auto sono state estratte dall&apos;archivio ripristinato, ma l&apos;auto scelta non può essere mostrata.</translation>
    </message>
    <message>
        <source>The original chosen was changed together with another by one action (a wave and the bank record that describes it), and one is wrong without the other:</source>
        <translation>L&apos;originale scelto è stato modificato insieme a un altro con una sola azione (un&apos;onda e la voce del banco suoni che la descrive), e l&apos;uno è sbagliato senza l&apos;altro:</translation>
    </message>
    <message>
        <source>Yes: restore both together.
No: restore nothing.</source>
        <translation>Sì: ripristinarli entrambi insieme.
No: non ripristinare nulla.</translation>
    </message>
    <message>
        <source>Yes: restore all %1 together.
No: restore nothing.</source>
        <translation>Sì: ripristinare tutti i %1 insieme.
No: non ripristinare nulla.</translation>
    </message>
    <message>
        <source>All kept originals are intact.</source>
        <translation>Tutti gli originali conservati sono integri.</translation>
    </message>
    <message>
        <source>1 kept original is missing or damaged: %1</source>
        <translation>1 originale conservato manca o è danneggiato: %1</translation>
    </message>
    <message>
        <source>%1 kept originals are missing or damaged: %2</source>
        <translation>%1 originali conservati mancano o sono danneggiati: %2</translation>
    </message>
    <message>
        <source>It cannot be restored. What was found (in %1):</source>
        <translation>Non può essere ripristinato. Ciò che è stato trovato (in %1):</translation>
    </message>
    <message>
        <source>The kept copies could not be checked.</source>
        <translation>Non è stato possibile verificare le copie conservate.</translation>
    </message>
    <message>
        <source>Not every mod was removed, so no original was restored.</source>
        <translation>Non tutte le mod sono state rimosse, quindi non è stato ripristinato nessun originale.</translation>
    </message>
</context>
<context>
    <name>CarSetPreview</name>
    <message>
        <source>The car set cannot be loaded; nothing was changed.</source>
        <translation>Il set auto non può essere caricato; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Gridwerk - Load a car set</source>
        <translation>Gridwerk - Caricare un set auto</translation>
    </message>
    <message>
        <source>car %1 (%2)</source>
        <translation>auto %1 (%2)</translation>
    </message>
    <message>
        <source>the set&apos;s picture</source>
        <translation>l&apos;immagine del set</translation>
    </message>
    <message>
        <source>the same picture (unchanged)</source>
        <translation>la stessa immagine (invariata)</translation>
    </message>
    <message numerus="yes">
        <source>A car set holds the twelve car pictures. Loading it writes them over the car pictures in %1; the game&apos;s archive changes when the cars are then inserted (INSERT ALL).
%n of the twelve differ from the pictures there now.</source>
        <translation>
            <numerusform>Un set auto contiene le dodici immagini delle auto. Caricarlo le scrive sopra le immagini delle auto in %1; l&apos;archivio del gioco cambia quando poi le auto vengono inserite (INSERISCI TUTTO).
%n delle dodici è diversa dall&apos;immagine attuale.</numerusform>
            <numerusform>Un set auto contiene le dodici immagini delle auto. Caricarlo le scrive sopra le immagini delle auto in %1; l&apos;archivio del gioco cambia quando poi le auto vengono inserite (INSERISCI TUTTO).
%n delle dodici sono diverse dalle immagini attuali.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;LOAD CARSET</source>
        <translation>&amp;CARICA SET</translation>
    </message>
    <message>
        <source>The car set was not loaded whole.</source>
        <translation>Il set auto non è stato caricato per intero.</translation>
    </message>
</context>
<context>
    <name>CarsPage</name>
    <message>
        <source>Car picture</source>
        <translation>Immagine dell&apos;auto</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Scuderie</translation>
    </message>
    <message>
        <source>This may take up to 2 min</source>
        <translation>Può richiedere fino a 2 min</translation>
    </message>
    <message>
        <source>Focus holder</source>
        <translation>Supporto del focus</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSERISCI - </translation>
    </message>
    <message>
        <source>The picture of this car could not be shown.

</source>
        <translation>Non è stato possibile mostrare l&apos;immagine di questa auto.

</translation>
    </message>
    <message>
        <source>Select Replacement Car bitmap for image </source>
        <translation>Scegliere la bitmap sostitutiva dell&apos;auto per l&apos;immagine </translation>
    </message>
    <message>
        <source>car picture</source>
        <translation>immagine dell&apos;auto</translation>
    </message>
    <message>
        <source>Save Current CAR Image </source>
        <translation>Salva l&apos;immagine dell&apos;AUTO attuale </translation>
    </message>
    <message>
        <source>Open new CARSET</source>
        <translation>Apri un nuovo SET AUTO</translation>
    </message>
    <message>
        <source>Save Current CARSET</source>
        <translation>Salva il SET AUTO attuale</translation>
    </message>
    <message>
        <source>An error has occured whilst trying to perform this task. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Si è verificato un errore durante questa operazione. Probabilmente non sono stati estratti i file necessari nella cartella f1datab/voitures/. Assicurarsi di aver estratto il contenuto di  &apos;f1rstex.zip&apos;  in quella cartella</translation>
    </message>
    <message>
        <source>Once Conversion is Completed then click OK to Insert into Game</source>
        <translation>Al termine della conversione fare clic su OK per inserire nel gioco</translation>
    </message>
</context>
<context>
    <name>ConversionPreview</name>
    <message>
        <source>Original picture</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>Picture as the game gets it</source>
        <translation>Immagine come la riceve il gioco</translation>
    </message>
    <message>
        <source>transparent colour %1,%2,%3</source>
        <translation>colore trasparente %1,%2,%3</translation>
    </message>
    <message>
        <source>Transparent parts show over a checkerboard; in the game they show in the %1.</source>
        <translation>Le parti trasparenti appaiono su una scacchiera; nel gioco appaiono nel %1.</translation>
    </message>
    <message>
        <source>Transparent parts show in the %1, as in the game.</source>
        <translation>Le parti trasparenti appaiono nel %1, come nel gioco.</translation>
    </message>
    <message>
        <source>Converting </source>
        <translation>Conversione di </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>Cannot be used: </source>
        <translation>Non utilizzabile: </translation>
    </message>
    <message>
        <source>as the file is, 24 bits</source>
        <translation>così com&apos;è il file, 24 bit</translation>
    </message>
    <message>
        <source>The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has f1rspal.exe convert it.</source>
        <translation>L&apos;opzione 24 bit è spuntata: APRI copia questa bitmap così com&apos;è, e INSERISCI la fa convertire da f1rspal.exe.</translation>
    </message>
    <message>
        <source>%1, %2 bits, %3 colours used</source>
        <translation>%1, %2 bit, %3 colori usati</translation>
    </message>
    <message>
        <source>(at most %1)</source>
        <translation>(al massimo %1)</translation>
    </message>
    <message>
        <source>OPEN puts this converted picture into the game&apos;s file.</source>
        <translation>APRI mette questa immagine convertita nel file del gioco.</translation>
    </message>
    <message>
        <source>1 pixel of the picture has the transparent colour and will be transparent.</source>
        <translation>1 pixel dell&apos;immagine ha il colore trasparente e sarà trasparente.</translation>
    </message>
    <message>
        <source>%1 pixels of the picture have the transparent colour and will be transparent.</source>
        <translation>%1 pixel dell&apos;immagine hanno il colore trasparente e saranno trasparenti.</translation>
    </message>
    <message>
        <source>Already in the form the game takes: OPEN copies it as it is.</source>
        <translation>Già nella forma che il gioco accetta: APRI la copia così com&apos;è.</translation>
    </message>
    <message>
        <source>as the file is</source>
        <translation>così com&apos;è il file</translation>
    </message>
    <message>
        <source>The slot has no picture now to take its size from: OPEN copies this bitmap as it is.</source>
        <translation>Lo slot non ha ora un&apos;immagine da cui prendere la dimensione: APRI copia questa bitmap così com&apos;è.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 is a %2 picture of %3, not in the form the game takes.

Convert it to %4 with at most %5 colours, as the preview shows, and put it in?</source>
        <translation>%1 è un&apos;immagine %2 di %3, non nella forma che il gioco accetta.

Convertirla in %4 con al massimo %5 colori, come mostra l&apos;anteprima, e inserirla?</translation>
    </message>
    <message>
        <source>LOADING CARSET...</source>
        <translation>CARICAMENTO SET...</translation>
    </message>
    <message>
        <source>SAVING CARSET...</source>
        <translation>SALVATAGGIO SET...</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;APRI</translation>
    </message>
    <message>
        <source>&amp;SAVE</source>
        <translation>&amp;SALVA</translation>
    </message>
    <message>
        <source>&amp;OPEN CARSET</source>
        <translation>&amp;APRI SET</translation>
    </message>
    <message>
        <source>&amp;SAVE CARSET</source>
        <translation>&amp;SALVA SET</translation>
    </message>
    <message>
        <source>&amp;OPEN SOUND</source>
        <translation>&amp;APRI SUONO</translation>
    </message>
    <message>
        <source>&amp;SAVE PALETTE</source>
        <translation>&amp;SALVA PALETTE</translation>
    </message>
    <message>
        <source>&amp;SAVE TEMPLATE</source>
        <translation>&amp;SALVA MODELLO</translation>
    </message>
    <message>
        <source>&amp;WATCH</source>
        <translation>&amp;SORVEGLIA</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Car set progress</source>
        <translation>Avanzamento del set auto</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>No file has been selected</source>
        <translation>Nessun file selezionato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>

It does not begin as a wave does (RIFF ... WAVE).</source>
        <translation>

Non inizia come un&apos;onda (RIFF ... WAVE).</translation>
    </message>
    <message>
        <source>This sound will not work with the editor as its not the correct format </source>
        <translation>Questo suono non funzionerà con l&apos;editor perché non è nel formato corretto </translation>
    </message>
    <message>
        <source>An Error occured whilst trying to access this Drive</source>
        <translation>Si è verificato un errore durante l&apos;accesso a questa unità</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Errore di unità</translation>
    </message>
    <message>
        <source>%1 is not a wave the editor can read, so it cannot replace the sound.</source>
        <translation>%1 non è un&apos;onda che l&apos;editor sa leggere, quindi non può sostituire il suono.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>&amp;OPEN MOD</source>
        <translation>&amp;APRI MOD</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD</source>
        <translation>&amp;SALVA MOD</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Only files can be dropped here: %1.</source>
        <translation>Qui si possono rilasciare solo file: %1.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Rilasciare un file alla volta: sono stati rilasciati %1 file.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped, not %1.</source>
        <translation>Si possono rilasciare solo file di questo computer, non %1.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one file: %2.</source>
        <translation>%1 è una cartella. Rilasciare un file: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped here: only %2 can.</source>
        <translation>%1 non può essere rilasciato qui: solo %2.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Gridwerk picture</source>
        <translation>Immagine di Gridwerk</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The game&apos;s files as they were before the editor first changed them</source>
        <translation>I file del gioco com&apos;erano prima della prima modifica dell&apos;editor</translation>
    </message>
    <message>
        <source>Wine prefix: %1
Tools run with: %2</source>
        <translation>Prefisso Wine: %1
Strumenti eseguiti con: %2</translation>
    </message>
    <message>
        <source>Mod packages: install one, remove one, or make one of your changes</source>
        <translation>Pacchetti mod: installarne uno, rimuoverne uno o crearne uno con le proprie modifiche</translation>
    </message>
</context>
<context>
    <name>InsertOptionsBox</name>
    <message>
        <source>Only select this option if the image you wish to insert is in 16bit colour</source>
        <translation>Selezionare questa opzione solo se l&apos;immagine da inserire è a colori a 16 bit</translation>
    </message>
</context>
<context>
    <name>InstallationListWindow</name>
    <message>
        <source>Installations found</source>
        <translation>Installazioni trovate</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Prefisso Wine</translation>
    </message>
    <message>
        <source>Game folder (as Ubi.ini names it)</source>
        <translation>Cartella del gioco (come la chiama Ubi.ini)</translation>
    </message>
    <message>
        <source>Wine prefix on this computer: </source>
        <translation>Prefisso Wine su questo computer: </translation>
    </message>
    <message>
        <source>On this computer: </source>
        <translation>Su questo computer: </translation>
    </message>
</context>
<context>
    <name>LockWaitNote</name>
    <message>
        <source>Another Gridwerk program is changing this installation. The action goes on as soon as it has finished; CANCEL gives it up without changing anything.</source>
        <translation>Un altro programma Gridwerk sta modificando questa installazione. L&apos;azione prosegue appena ha finito; ANNULLA vi rinuncia senza cambiare nulla.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>An error has occured. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Si è verificato un errore. Probabilmente non sono stati estratti i file necessari nella cartella f1datab/voitures/. Assicurarsi di aver estratto il contenuto di  &apos;f1rstex.zip&apos;  in quella cartella</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>mods (.gwmod) or car sets (.cst)</source>
        <translation>mod (.gwmod) o set auto (.cst)</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal was cut short when the editor last ran. Put back as it was before it:</source>
        <translation>L&apos;installazione o la rimozione di una mod è stata interrotta all&apos;ultima esecuzione dell&apos;editor. Rimesso com&apos;era prima:</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal cut short could not be undone; the editor tries again at its next start.</source>
        <translation>Non è stato possibile annullare l&apos;installazione o la rimozione interrotta di una mod; l&apos;editor riproverà al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>MakeModDialog</name>
    <message>
        <source>What the editor changed</source>
        <translation>Modifiche dell&apos;editor</translation>
    </message>
    <message>
        <source>made from the name</source>
        <translation>ricavato dal nome</translation>
    </message>
    <message>
        <source>An SPDX licence name, such as CC-BY-4.0 or CC0-1.0</source>
        <translation>Un nome di licenza SPDX, come CC-BY-4.0 o CC0-1.0</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>Preview picture of the mod</source>
        <translation>Immagine di anteprima della mod</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Nessuna immagine di anteprima</translation>
    </message>
    <message>
        <source>a change of the editor (there is none yet)</source>
        <translation>una modifica dell&apos;editor (non ce n&apos;è ancora nessuna)</translation>
    </message>
    <message>
        <source>at least one ticked change</source>
        <translation>almeno una modifica spuntata</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nome</translation>
    </message>
    <message>
        <source>an id</source>
        <translation>un id</translation>
    </message>
    <message>
        <source>a version</source>
        <translation>una versione</translation>
    </message>
    <message>
        <source>an author</source>
        <translation>un autore</translation>
    </message>
    <message>
        <source>a licence</source>
        <translation>una licenza</translation>
    </message>
    <message>
        <source>A mod needs %1.</source>
        <translation>Una mod richiede %1.</translation>
    </message>
    <message>
        <source>1 change goes into the mod.</source>
        <translation>1 modifica va nella mod.</translation>
    </message>
    <message>
        <source>%1 changes go into the mod.</source>
        <translation>%1 modifiche vanno nella mod.</translation>
    </message>
    <message>
        <source>Save the mod</source>
        <translation>Salva la mod</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 has been running for %2 seconds without finishing.

Yes: keep waiting for it.
No: stop it (the current action ends).</source>
        <translation>%1 è in esecuzione da %2 secondi senza finire.

Sì: continuare ad attendere.
No: fermarlo (l&apos;azione in corso termina).</translation>
    </message>
</context>
<context>
    <name>ModActions</name>
    <message>
        <source>The picture chosen in the tabs cannot be shown.</source>
        <translation>L&apos;immagine scelta nelle schede non può essere mostrata.</translation>
    </message>
    <message>
        <source>Gridwerk - Install a mod</source>
        <translation>Gridwerk - Installare una mod</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 di %3</translation>
    </message>
    <message>
        <source>Id: %1. Licence: %2.</source>
        <translation>Id: %1. Licenza: %2.</translation>
    </message>
    <message>
        <source>Web page: %1</source>
        <translation>Pagina web: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Version %1 of this mod is installed: it is replaced whole.</source>
        <translation>La versione %1 di questa mod è installata: viene sostituita per intero.</translation>
    </message>
    <message>
        <source>Each original is kept before the mod changes it; REMOVE in the Mods window puts back what the mod changed.</source>
        <translation>Ogni originale viene conservato prima che la mod lo modifichi; RIMUOVI nella finestra Mod rimette com&apos;era ciò che la mod ha cambiato.</translation>
    </message>
    <message>
        <source>the mod&apos;s paint</source>
        <translation>la verniciatura della mod</translation>
    </message>
    <message>
        <source>the mod&apos;s track and sky</source>
        <translation>la pista e il cielo della mod</translation>
    </message>
    <message>
        <source>the mod&apos;s wave and settings</source>
        <translation>l&apos;onda e le impostazioni della mod</translation>
    </message>
    <message>
        <source>music while loading %1, engines&apos; volume %2, heard up to %3</source>
        <translation>musica al caricamento %1, volume dei motori %2, udibili fino a %3</translation>
    </message>
    <message>
        <source> (the game holds it already)</source>
        <translation> (il gioco ce l&apos;ha già)</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLA</translation>
    </message>
    <message>
        <source>The mod %1 was not installed; what it had changed was put back.</source>
        <translation>La mod %1 non è stata installata; ciò che aveva cambiato è stato rimesso com&apos;era.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>%1 (under %2)</source>
        <translation>%1 (sotto %2)</translation>
    </message>
    <message>
        <source>The mod cannot be installed; nothing was changed.</source>
        <translation>La mod non può essere installata; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Files the mod %1 changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>I file cambiati dalla mod %1 sono stati poi modificati altrove (da un altro programma o dal gioco):</translation>
    </message>
    <message>
        <source>Yes: remove the mod all the same; those changes are lost.
No: leave the mod installed.</source>
        <translation>Sì: rimuovere comunque la mod; quelle modifiche vanno perse.
No: lasciare installata la mod.</translation>
    </message>
    <message>
        <source>The mod %1 was left installed.</source>
        <translation>La mod %1 è rimasta installata.</translation>
    </message>
    <message>
        <source>Removed %1: what it changed is back as it was before it.</source>
        <translation>Rimossa %1: ciò che aveva cambiato è tornato com&apos;era prima.</translation>
    </message>
    <message>
        <source>RESTORE ALL puts the game back as installed. It first removes every installed mod:</source>
        <translation>RIPRISTINA TUTTO riporta il gioco com&apos;era dopo l&apos;installazione. Prima rimuove ogni mod installata:</translation>
    </message>
    <message>
        <source>and then puts back every kept original.

Yes: remove the mods and restore all.
No: change nothing.</source>
        <translation>e poi rimette ogni originale conservato.

Sì: rimuovere le mod e ripristinare tutto.
No: non cambiare nulla.</translation>
    </message>
    <message>
        <source>Files the mods changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>I file cambiati dalle mod sono stati poi modificati altrove (da un altro programma o dal gioco):</translation>
    </message>
    <message>
        <source>Yes: remove the mods all the same; those changes are lost.
No: leave the mods that are left installed, and restore nothing.</source>
        <translation>Sì: rimuovere comunque le mod; quelle modifiche vanno perse.
No: lasciare installate le mod rimaste e non ripristinare nulla.</translation>
    </message>
</context>
<context>
    <name>ModInstallPreview</name>
    <message>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <source>What the installation changes</source>
        <translation>Cosa cambia l&apos;installazione</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Now owned by</source>
        <translation>Ora appartiene a</translation>
    </message>
    <message>
        <source>no mod</source>
        <translation>nessuna mod</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <translation>%1, appartiene a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of these another installed mod owns (%1): installing replaces its part there, and removing this mod later gives it back. Tick the box to install over it, or cancel.</source>
        <translation>
            <numerusform>%n di questi appartiene a un&apos;altra mod installata (%1): l&apos;installazione sostituisce lì la sua parte, e rimuovere poi questa mod gliela restituisce. Spuntare la casella per installare sopra, o annullare.</numerusform>
            <numerusform>%n di questi appartengono a un&apos;altra mod installata (%1): l&apos;installazione sostituisce lì la sua parte, e rimuovere poi questa mod gliela restituisce. Spuntare la casella per installare sopra, o annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>No installed mod owns any of these.</source>
        <translation>Nessuno di questi appartiene a una mod installata.</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Nessuna immagine di anteprima</translation>
    </message>
</context>
<context>
    <name>ModsWindow</name>
    <message>
        <source>Installed mods</source>
        <translation>Mod installate</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Owns</source>
        <translation>Possiede</translation>
    </message>
    <message>
        <source>Choose a mod file, see what it changes, then install it</source>
        <translation>Scegliere un file mod, vedere cosa cambia, poi installarlo</translation>
    </message>
    <message>
        <source>Put back what the chosen mod changed</source>
        <translation>Rimettere com&apos;era ciò che la mod scelta ha cambiato</translation>
    </message>
    <message>
        <source>Make a mod file of what the editor changed in the game</source>
        <translation>Creare un file mod con ciò che l&apos;editor ha cambiato nel gioco</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 di %3</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>Id: %1</translation>
    </message>
    <message>
        <source>The installed mods could not be read.</source>
        <translation>Non è stato possibile leggere le mod installate.</translation>
    </message>
    <message>
        <source>The list of the installed mods could not be read; nothing was changed.</source>
        <translation>Non è stato possibile leggere l&apos;elenco delle mod installate; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>No mod is installed: the game is as the editor&apos;s changes and the game&apos;s own files make it.</source>
        <translation>Nessuna mod installata: il gioco è come lo rendono le modifiche dell&apos;editor e i file propri del gioco.</translation>
    </message>
    <message>
        <source>1 mod installed.</source>
        <translation>1 mod installata.</translation>
    </message>
    <message>
        <source>%1 mods installed.</source>
        <translation>%1 mod installate.</translation>
    </message>
    <message>
        <source>Install a mod</source>
        <translation>Installare una mod</translation>
    </message>
    <message>
        <source>The mod %1 was not removed whole.</source>
        <translation>La mod %1 non è stata rimossa per intero.</translation>
    </message>
    <message>
        <source>What the editor changed could not be read; no mod was made.</source>
        <translation>Non è stato possibile leggere le modifiche dell&apos;editor; non è stata creata nessuna mod.</translation>
    </message>
    <message>
        <source>Mod saved as %1.</source>
        <translation>Mod salvata come %1.</translation>
    </message>
</context>
<context>
    <name>NoInstallationWindow</name>
    <message>
        <source>Places looked at</source>
        <translation>Luoghi esaminati</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>What was there</source>
        <translation>Cosa c&apos;era</translation>
    </message>
    <message>
        <source>Taken for</source>
        <translation>Preso per</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
<context>
    <name>PaintingKit</name>
    <message>
        <source>car %1</source>
        <translation>auto %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>sky %1</source>
        <translation>cielo %1</translation>
    </message>
    <message>
        <source> (waiting for a complete picture)</source>
        <translation> (in attesa di un&apos;immagine completa)</translation>
    </message>
    <message>
        <source>Context menu (Shift+F10): palette, paint template, test pattern, watching a file. Drop a picture file here to open it for this slot.</source>
        <translation>Menu contestuale (Maiusc+F10): palette, modello di verniciatura, schema di prova, sorveglianza di un file. Rilasciare qui un file immagine per aprirlo per questo slot.</translation>
    </message>
    <message>
        <source>BMP, PNG or JPEG pictures</source>
        <translation>immagini BMP, PNG o JPEG</translation>
    </message>
    <message>
        <source>Painting: %1</source>
        <translation>Verniciatura: %1</translation>
    </message>
    <message>
        <source>Save &amp;palette...</source>
        <translation>Salva la &amp;palette...</translation>
    </message>
    <message>
        <source>Save Insert &amp;Options palette...</source>
        <translation>Salva la palette delle &amp;opzioni di inserimento...</translation>
    </message>
    <message>
        <source>Save paint &amp;template...</source>
        <translation>Salva il &amp;modello di verniciatura...</translation>
    </message>
    <message>
        <source>Save picture with &amp;grid...</source>
        <translation>Salva l&apos;immagine con &amp;griglia...</translation>
    </message>
    <message>
        <source>Insert test p&amp;attern</source>
        <translation>Inserisci lo schema di &amp;prova</translation>
    </message>
    <message>
        <source>&amp;Watch file...</source>
        <translation>&amp;Sorveglia un file...</translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation>&amp;Interrompi la sorveglianza</translation>
    </message>
    <message>
        <source>&amp;Insert on save</source>
        <translation>&amp;Inserisci al salvataggio</translation>
    </message>
    <message>
        <source>Save Insert Options palette of %1</source>
        <translation>Salva la palette delle opzioni di inserimento di %1</translation>
    </message>
    <message>
        <source>Save palette of %1</source>
        <translation>Salva la palette di %1</translation>
    </message>
    <message>
        <source>Save picture with grid of %1</source>
        <translation>Salva l&apos;immagine con griglia di %1</translation>
    </message>
    <message>
        <source>Save paint template of %1</source>
        <translation>Salva il modello di verniciatura di %1</translation>
    </message>
    <message>
        <source>Insert test pattern puts a paint template of numbered cells into the game in place of the %1 (%2), so that you see in the game which cell lands where. The picture shown now is replaced; the game&apos;s original is kept in the backups before the insert.

Go on?</source>
        <translation>Inserisci lo schema di prova mette nel gioco un modello di verniciatura a caselle numerate al posto di %1 (%2), così si vede nel gioco dove finisce ogni casella. L&apos;immagine mostrata viene sostituita; l&apos;originale del gioco viene conservato nei backup prima dell&apos;inserimento.

Continuare?</translation>
    </message>
    <message>
        <source>Watch a picture file for %1</source>
        <translation>Sorvegliare un file immagine per %1</translation>
    </message>
    <message>
        <source>WATCHING %1 for %2</source>
        <translation>SORVEGLIANZA di %1 per %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be watched.</source>
        <translation>%1 non è un file che si può sorvegliare.</translation>
    </message>
</context>
<context>
    <name>PictureViewport</name>
    <message>
        <source>%1 viewport</source>
        <translation>Vista: %1</translation>
    </message>
    <message>
        <source>%1 scroll</source>
        <translation>Scorrimento: %1</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Immagine della pista</translation>
    </message>
    <message>
        <source>Sky picture</source>
        <translation>Immagine del cielo</translation>
    </message>
</context>
<context>
    <name>PrefixFolderDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Scegli</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix with F1RS in it (%2).

Choose the prefix&apos;s own folder: the one that holds drive_c, in which drive_c/windows/ubisoft/Ubi.ini names the game&apos;s folder.</source>
        <translation>%1 non è un prefisso Wine con dentro F1RS (%2).

Scegliere la cartella del prefisso stesso: quella che contiene drive_c, in cui drive_c/windows/ubisoft/Ubi.ini indica la cartella del gioco.</translation>
    </message>
</context>
<context>
    <name>SoundImportDialog</name>
    <message>
        <source>IMPORT ALL from %1 would change %2 sounds, as below. Each wave&apos;s original and the bank&apos;s are kept first.</source>
        <translation>IMPORTA TUTTO da %1 cambierebbe %2 suoni, come sotto. Prima si conservano l&apos;originale di ogni onda e quello del banco suoni.</translation>
    </message>
    <message>
        <source>What would change</source>
        <translation>Cosa cambierebbe</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Left out, as they name no sound: %1.</source>
        <translation>Esclusi, perché non indicano alcun suono: %1.</translation>
    </message>
</context>
<context>
    <name>SoundOptionsBox</name>
    <message>
        <source>The game&apos;s sound options could not be read, so the Current Sound Options show no values. INSERT SOUND OPTIONS will not change the file until it can be read.

</source>
        <translation>Non è stato possibile leggere le opzioni audio del gioco, quindi le Opzioni audio attuali non mostrano valori. INSERISCI OPZIONI AUDIO non modificherà il file finché non potrà essere letto.

</translation>
    </message>
    <message>
        <source>%1 is %2 in the game&apos;s file; the list goes up to %3.</source>
        <translation>%1 è %2 nel file del gioco; l&apos;elenco arriva fino a %3.</translation>
    </message>
    <message>
        <source>

That list shows no value; choose one before pressing INSERT SOUND OPTIONS.</source>
        <translation>

Quell&apos;elenco non mostra alcun valore; sceglierne uno prima di premere INSERISCI OPZIONI AUDIO.</translation>
    </message>
    <message>
        <source>The sound options were not written; the game&apos;s file is unchanged.

</source>
        <translation>Le opzioni audio non sono state scritte; il file del gioco è invariato.

</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>An Error has occured. Usually because the file you selected is not in the f1rs\f1datab\Resson\ directory</source>
        <translation>Si è verificato un errore, di solito perché il file scelto non è nella cartella f1rs\f1datab\Resson\</translation>
    </message>
    <message>
        <source>wave files (.wav)</source>
        <translation>file wave (.wav)</translation>
    </message>
    <message>
        <source>Replace Selected sound with new sound</source>
        <translation>Sostituire il suono scelto con uno nuovo</translation>
    </message>
    <message>
        <source>Plays External regardless of setting</source>
        <translation>Riproduce il file esterno qualunque sia l&apos;impostazione</translation>
    </message>
    <message>
        <source>Automatic update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>PLAY - </source>
        <translation>RIPRODUCI - </translation>
    </message>
    <message>
        <source>REPLACE - </source>
        <translation>SOSTITUISCI - </translation>
    </message>
    <message>
        <source>Select the sound to replace in the list first, then drop the wave on it again.</source>
        <translation>Scegliere prima nell&apos;elenco il suono da sostituire, poi rilasciarvi di nuovo sopra l&apos;onda.</translation>
    </message>
    <message>
        <source>Select Replacement SOUND</source>
        <translation>Scegliere il SUONO sostitutivo</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>This is the size that F1RS thinks the sound is</source>
        <translation>La dimensione che F1RS crede abbia il suono</translation>
    </message>
    <message>
        <source>F1RS will begin playing a looped sound from here </source>
        <translation>F1RS inizierà a riprodurre un suono in loop da qui </translation>
    </message>
    <message>
        <source>Will  stop here and go back to the start</source>
        <translation>Si fermerà qui e tornerà all&apos;inizio</translation>
    </message>
    <message>
        <source>1 = Yes , 0 = No</source>
        <translation>1 = Sì , 0 = No</translation>
    </message>
    <message>
        <source>Serious?</source>
        <translation>Sul serio?</translation>
    </message>
    <message>
        <source>Externally means F1RS gets the sound from the wav file stored in the f1datab\resson\ directory. Internally means it gets it from the Bnm_0.bnm file</source>
        <translation>Esterno: F1RS prende il suono dal file wav nella cartella f1datab\resson\. Interno: lo prende dal banco suoni Bnm_0.bnm</translation>
    </message>
    <message>
        <source>16bit or 8bit Sound</source>
        <translation>Suono a 16 o 8 bit</translation>
    </message>
    <message>
        <source>This is what the actual size of the wave file not what F1RS thinks. Sound size above should be made to match this</source>
        <translation>La dimensione reale del file wave, non quella che crede F1RS. La dimensione del suono sopra deve corrispondere a questa</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Gridwerk is loading</source>
        <translation>Gridwerk si sta caricando</translation>
    </message>
</context>
<context>
    <name>TracksPage</name>
    <message>
        <source>No circuit selected. Select a circuit in the list first</source>
        <translation>Nessun circuito scelto. Scegliere prima un circuito nell&apos;elenco</translation>
    </message>
    <message>
        <source>Track and sky pictures</source>
        <translation>Immagini della pista e del cielo</translation>
    </message>
    <message>
        <source>Extracting all tracks may take up to 3 mins</source>
        <translation>Estrarre tutte le piste può richiedere fino a 3 min</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSERISCI - </translation>
    </message>
    <message>
        <source>INSERT - N/A</source>
        <translation>INSERISCI - N/D</translation>
    </message>
    <message>
        <source>Select Replacement TRACK bitmap</source>
        <translation>Scegliere la bitmap sostitutiva della PISTA</translation>
    </message>
    <message>
        <source>track picture</source>
        <translation>immagine della pista</translation>
    </message>
    <message>
        <source>The track tool %1 ran but did not do its work.</source>
        <translation>Lo strumento delle piste %1 è stato eseguito ma non ha fatto il suo lavoro.</translation>
    </message>
    <message>
        <source>The track tool %1 was stopped before it finished.</source>
        <translation>Lo strumento delle piste %1 è stato fermato prima di finire.</translation>
    </message>
    <message>
        <source>The track tool f1tradv.exe could not be run from %1.</source>
        <translation>Non è stato possibile eseguire lo strumento delle piste f1tradv.exe da %1.</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuiti</translation>
    </message>
    <message>
        <source>EXTRACT - </source>
        <translation>ESTRAI - </translation>
    </message>
    <message>
        <source>Select Replacement SKY bitmap</source>
        <translation>Scegliere la bitmap sostitutiva del CIELO</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>immagine del cielo</translation>
    </message>
    <message>
        <source>Save Current Track Image</source>
        <translation>Salva l&apos;immagine della pista attuale</translation>
    </message>
    <message>
        <source>Save Current SKY Image</source>
        <translation>Salva l&apos;immagine del CIELO attuale</translation>
    </message>
    <message>
        <source>No image selected. Open a Track bitmap first</source>
        <translation>Nessuna immagine scelta. Aprire prima una bitmap della pista</translation>
    </message>
</context>
<context>
    <name>WaveDetailsBox</name>
    <message>
        <source>Sample Rate:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>File Size (-hdr):</source>
        <translation>Dimensione (-int.):</translation>
    </message>
    <message>
        <source>Can be Used:</source>
        <translation>Utilizzabile:</translation>
    </message>
    <message>
        <source>Compared with the current wave: </source>
        <translation>Confrontato con l&apos;onda attuale: </translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>%1: not there</source>
        <translation>%1: assente</translation>
    </message>
    <message>
        <source>The sound player %1 could not be loaded, so sounds cannot be played. It was looked for here:

%2</source>
        <translation>Non è stato possibile caricare il lettore di suoni %1, quindi i suoni non possono essere riprodotti. È stato cercato qui:

%2</translation>
    </message>
</context>
<context>
    <name>WaveStrip</name>
    <message>
        <source>Plays the sound as the game plays a looped one: to Loop Ends, then from Loop Starts again and again</source>
        <translation>Riproduce il suono come il gioco riproduce un suono in loop: fino a Fine loop, poi da Inizio loop ancora e ancora</translation>
    </message>
    <message>
        <source>Writes every sound&apos;s wave as NN-name.wav and every record in sounds.json into a folder</source>
        <translation>Scrive in una cartella l&apos;onda di ogni suono come NN-nome.wav e ogni voce in sounds.json</translation>
    </message>
    <message>
        <source>Takes the waves and sounds.json of a folder, after a preview of what would change</source>
        <translation>Prende le onde e il sounds.json di una cartella, dopo un&apos;anteprima di cosa cambierebbe</translation>
    </message>
    <message>
        <source>The wave cannot be shown: </source>
        <translation>L&apos;onda non può essere mostrata: </translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Nessun suono scelto</translation>
    </message>
    <message>
        <source>Last replacement: </source>
        <translation>Ultima sostituzione: </translation>
    </message>
    <message>
        <source>Wave: </source>
        <translation>Onda: </translation>
    </message>
    <message>
        <source>EXPORT ALL: the folder to write every sound into</source>
        <translation>ESPORTA TUTTO: la cartella in cui scrivere tutti i suoni</translation>
    </message>
    <message>
        <source>EXPORT ALL wrote %1 waves and %2 into %3.</source>
        <translation>ESPORTA TUTTO ha scritto %1 onde e %2 in %3.</translation>
    </message>
    <message>
        <source>IMPORT ALL: the folder of waves (NN-name.wav or name.wav) and sounds.json to take</source>
        <translation>IMPORTA TUTTO: la cartella delle onde (NN-nome.wav o nome.wav) e del sounds.json da prendere</translation>
    </message>
    <message>
        <source>IMPORT ALL changed %1 sounds.</source>
        <translation>IMPORTA TUTTO ha cambiato %1 suoni.</translation>
    </message>
    <message>
        <source>The loop cannot be played: %1. Loop Starts must lie before Loop Ends, both within the wave.</source>
        <translation>Il loop non può essere riprodotto: %1. Inizio loop deve precedere Fine loop, entrambi dentro l&apos;onda.</translation>
    </message>
    <message>
        <source>The sound cannot be played: no folder for it could be made (%1)</source>
        <translation>Il suono non può essere riprodotto: non è stato possibile creare una cartella (%1)</translation>
    </message>
    <message>
        <source>These sounds have no wave file, so only their records were written: %1.</source>
        <translation>Questi suoni non hanno un file wave, quindi sono state scritte solo le loro voci: %1.</translation>
    </message>
    <message>
        <source>Nothing to import: every sound in %1 is as the game has it. Nothing was written.</source>
        <translation>Niente da importare: ogni suono in %1 è come lo ha il gioco. Non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Nessun suono scelto</translation>
    </message>
    <message>
        <source>; cursor at frame </source>
        <translation>; cursore al frame </translation>
    </message>
    <message>
        <source>outside</source>
        <translation>fuori</translation>
    </message>
</context>
<context>
    <name>WorldChoice</name>
    <message>
        <source>The installation chosen before, in %1, is not used: %2.</source>
        <translation>L&apos;installazione scelta prima, in %1, non viene usata: %2.</translation>
    </message>
    <message>
        <source>The choice of installation could not be kept in %1, so Gridwerk will ask again at its next start.</source>
        <translation>Non è stato possibile salvare la scelta dell&apos;installazione in %1, quindi Gridwerk la richiederà al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>gw::ui::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non valido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>File già aperto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O sul dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Autorizzazione negata</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso a percorso/file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Error %1 - %2</source>
        <extracomment>The report of a numbered failure: %1 its number, %2 its description.</extracomment>
        <translation>Errore %1 - %2</translation>
    </message>
</context>
<context>
    <name>gw::ui::names</name>
    <message>
        <source>  CARS  </source>
        <translation>  AUTO  </translation>
    </message>
    <message>
        <source>  TRACKS  </source>
        <translation>  CIRCUITI  </translation>
    </message>
    <message>
        <source>  SOUND </source>
        <translation>  SUONI </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AIUTO </translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>NEW CAR</source>
        <translation>NUOVA AUTO</translation>
    </message>
    <message>
        <source>SAVE CAR</source>
        <translation>SALVA AUTO</translation>
    </message>
    <message>
        <source>Insert Options</source>
        <translation>Opzioni di inserimento</translation>
    </message>
    <message>
        <source>Car Image to be inserted is a 24bit image</source>
        <translation>L&apos;immagine dell&apos;auto da inserire è a 24 bit</translation>
    </message>
    <message>
        <source>Transparent Colour</source>
        <translation>Colore trasparente</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Depth Limit</source>
        <translation>Profondità max</translation>
    </message>
    <message>
        <source>EXTRACT ALL</source>
        <translation>ESTRAI TUTTO</translation>
    </message>
    <message>
        <source>INSERT ALL</source>
        <translation>INSERISCI TUTTO</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERISCI</translation>
    </message>
    <message>
        <source>NEW CARSET</source>
        <translation>NUOVO SET</translation>
    </message>
    <message>
        <source>SAVE CARSET</source>
        <translation>SALVA SET</translation>
    </message>
    <message>
        <source>Current Sound Options</source>
        <translation>Opzioni audio attuali</translation>
    </message>
    <message>
        <source>Distance other Cars Engines can be heard</source>
        <translation>Distanza a cui si sentono i motori delle altre auto</translation>
    </message>
    <message>
        <source>Volume of Other Car Engines</source>
        <translation>Volume dei motori delle altre auto</translation>
    </message>
    <message>
        <source>Music during Loading of tracks</source>
        <translation>Musica durante il caricamento dei circuiti</translation>
    </message>
    <message>
        <source>INSERT SOUND OPTIONS</source>
        <translation>INSERISCI OPZIONI AUDIO</translation>
    </message>
    <message>
        <source>Insert on save</source>
        <translation>Inserisci al salvataggio</translation>
    </message>
    <message>
        <source>STOP WATCHING</source>
        <translation>FERMA SORVEGLIANZA</translation>
    </message>
    <message>
        <source>NEW TRACK</source>
        <translation>NUOVA PISTA</translation>
    </message>
    <message>
        <source>SAVE TRACK</source>
        <translation>SALVA PISTA</translation>
    </message>
    <message>
        <source>NEW SKY</source>
        <translation>NUOVO CIELO</translation>
    </message>
    <message>
        <source>SAVE SKY</source>
        <translation>SALVA CIELO</translation>
    </message>
    <message>
        <source>EXTRACT</source>
        <translation>ESTRAI</translation>
    </message>
    <message>
        <source>Bank 0 Sounds</source>
        <translation>Suoni del banco 0</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sound Size</source>
        <translation>Dimensione suono</translation>
    </message>
    <message>
        <source>Loop Starts</source>
        <translation>Inizio loop</translation>
    </message>
    <message>
        <source>Loop Ends</source>
        <translation>Fine loop</translation>
    </message>
    <message>
        <source>Looped Sound</source>
        <translation>Suono in loop</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sound Stored</source>
        <translation>Suono salvato</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Actual File Size (excluding header)</source>
        <translation>Dimensione reale del file (senza intestazione)</translation>
    </message>
    <message>
        <source>INSERT SETTINGS</source>
        <translation>INSERISCI IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>SOSTITUISCI</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>RIPRODUCI</translation>
    </message>
    <message>
        <source>When Replacing sounds  automatically update parameters and insert settings into the Bnm_0.bnm file (Recommeded)</source>
        <translation>Sostituendo i suoni, aggiornare i parametri e inserire le impostazioni nel banco suoni Bnm_0.bnm (consigliato)</translation>
    </message>
    <message>
        <source> If you want to use this editor for sounds made by others then you will need to know the Settings for the above that they recommend for their sound</source>
        <translation> Per usare questo editor con suoni fatti da altri occorre conoscere le impostazioni qui sopra che consigliano per il loro suono</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>&amp;LOOP</source>
        <translation>&amp;LOOP</translation>
    </message>
    <message>
        <source>E&amp;XPORT ALL...</source>
        <translation>E&amp;SPORTA TUTTO...</translation>
    </message>
    <message>
        <source>I&amp;MPORT ALL...</source>
        <translation>I&amp;MPORTA TUTTO...</translation>
    </message>
    <message>
        <source>If you are having problems with the editor please try the following:</source>
        <translation>Se avete problemi con l&apos;editor, provate quanto segue:</translation>
    </message>
    <message>
        <source>1. Read the entire readme file included with the editor </source>
        <translation>1. Leggete per intero il file readme incluso con l&apos;editor </translation>
    </message>
    <message>
        <source>2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ</source>
        <translation>2. Leggete le FAQ su - https://github.com/gridwerk/gridwerk/wiki/FAQ</translation>
    </message>
    <message>
        <source>3. If none of above solve your problems and your confident that              youve performed everything correctly then email me:                           gridwerk-support@users.noreply.github.com </source>
        <translation>3. Se niente di tutto ciò risolve i vostri problemi e siete sicuri              di aver fatto tutto correttamente, scrivetemi:                           gridwerk-support@users.noreply.github.com </translation>
    </message>
    <message>
        <source>Gridwerk Version 1.5 - an editor for F1RS</source>
        <translation>Gridwerk versione 1.5 - un editor per F1RS</translation>
    </message>
    <message>
        <source>Thanks to everyone who paints cars and tracks and records sounds for F1RS,
to the players who try the editor under Windows and Wine and report what they find,
and to the Qt and GoogleTest projects.</source>
        <translation>Grazie a tutti quelli che dipingono auto e circuiti e registrano suoni per F1RS,
ai giocatori che provano l&apos;editor con Windows e Wine e segnalano ciò che trovano,
e ai progetti Qt e GoogleTest.</translation>
    </message>
    <message>
        <source>&amp;BACKUPS...</source>
        <translation>&amp;BACKUP...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;APRI</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ANNULLA</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Picture for the game</source>
        <translation>Immagine per il gioco</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>Nel gioco</translation>
    </message>
    <message>
        <source>Highlight a picture to see it as the game will get it</source>
        <translation>Evidenziate un&apos;immagine per vederla come la riceverà il gioco</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio</source>
        <translation>&amp;Mantieni proporzioni</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill</source>
        <translation>&amp;Allunga per riempire</translation>
    </message>
    <message>
        <source>&amp;Dither</source>
        <translation>&amp;Dithering</translation>
    </message>
    <message>
        <source>C&amp;heckerboard for transparent</source>
        <translation>S&amp;cacchiera per il trasparente</translation>
    </message>
    <message>
        <source>Actual si&amp;ze (1:1)</source>
        <translation>Dimensione &amp;reale (1:1)</translation>
    </message>
    <message>
        <source> Loading.....</source>
        <translation> Caricamento.....</translation>
    </message>
    <message>
        <source>Version {version}  {release month}</source>
        <translation>Versione {version}  {release month}</translation>
    </message>
    <message>
        <source>Gridwerk - Choose the installation</source>
        <translation>Gridwerk - Scegliere l&apos;installazione</translation>
    </message>
    <message>
        <source>Installations of F1RS found. Choose the one to work on:</source>
        <translation>Installazioni di F1RS trovate. Scegliere quella su cui lavorare:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Altra &amp;cartella...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Gridwerk - F1RS not found</source>
        <translation>Gridwerk - F1RS non trovato</translation>
    </message>
    <message>
        <source>Gridwerk could not find F1RS in any Wine prefix.</source>
        <translation>Gridwerk non ha trovato F1RS in nessun prefisso Wine.</translation>
    </message>
    <message>
        <source>If the game is installed, choose the folder of its Wine prefix (the folder that holds drive_c). Gridwerk remembers it for its next start.</source>
        <translation>Se il gioco è installato, scegliere la cartella del suo prefisso Wine (quella che contiene drive_c). Gridwerk la ricorderà al prossimo avvio.</translation>
    </message>
    <message>
        <source>Places looked at:</source>
        <translation>Luoghi esaminati:</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Scegli cartella...</translation>
    </message>
    <message>
        <source>Choose the Wine prefix that holds F1RS</source>
        <translation>Scegliere il prefisso Wine che contiene F1RS</translation>
    </message>
    <message>
        <source>Gridwerk - Backups of the game&apos;s originals</source>
        <translation>Gridwerk - Backup degli originali del gioco</translation>
    </message>
    <message>
        <source>Before the editor first changes a file of the game, it keeps the file&apos;s original. Choose the originals to put back and press RESTORE, or put every one back with RESTORE ALL.</source>
        <translation>Prima di modificare per la prima volta un file del gioco, l&apos;editor ne conserva l&apos;originale. Scegliere gli originali da rimettere e premere RIPRISTINA, oppure rimetterli tutti con RIPRISTINA TUTTO.</translation>
    </message>
    <message>
        <source>&amp;RESTORE</source>
        <translation>&amp;RIPRISTINA</translation>
    </message>
    <message>
        <source>RESTORE &amp;ALL</source>
        <translation>RIPRISTINA &amp;TUTTO</translation>
    </message>
    <message>
        <source>&amp;VERIFY</source>
        <translation>&amp;VERIFICA</translation>
    </message>
    <message>
        <source>RE&amp;FRESH</source>
        <translation>AGGIOR&amp;NA</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;CHIUDI</translation>
    </message>
    <message>
        <source>IMPORT ALL</source>
        <translation>IMPORTA TUTTO</translation>
    </message>
    <message>
        <source>&amp;IMPORT</source>
        <translation>&amp;IMPORTA</translation>
    </message>
    <message>
        <source>Gridwerk - Waiting</source>
        <translation>Gridwerk - In attesa</translation>
    </message>
    <message>
        <source>&amp;MODS...</source>
        <translation>&amp;MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Mods</source>
        <translation>Gridwerk - Mod</translation>
    </message>
    <message>
        <source>A mod is one file of car paints, circuits, sounds and sound options that installs in one action, the game&apos;s originals kept first, and is removed again in one.</source>
        <translation>Una mod è un unico file di verniciature delle auto, circuiti, suoni e opzioni audio che si installa con una sola azione, conservando prima gli originali del gioco, e con una sola si rimuove.</translation>
    </message>
    <message>
        <source>&amp;INSTALL...</source>
        <translation>&amp;INSTALLA...</translation>
    </message>
    <message>
        <source>&amp;REMOVE</source>
        <translation>&amp;RIMUOVI</translation>
    </message>
    <message>
        <source>&amp;MAKE MOD...</source>
        <translation>CREA &amp;MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Make a mod</source>
        <translation>Gridwerk - Creare una mod</translation>
    </message>
    <message>
        <source>&amp;What the editor changed (ticked: in the mod):</source>
        <translation>&amp;Modifiche dell&apos;editor (spuntate: nella mod):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>I&amp;d:</source>
        <translation>I&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versione:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>A&amp;utore:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escrizione:</translation>
    </message>
    <message>
        <source>&amp;Licence:</source>
        <translation>&amp;Licenza:</translation>
    </message>
    <message>
        <source>Web pa&amp;ge:</source>
        <translation>&amp;Pagina web:</translation>
    </message>
    <message>
        <source>&amp;Preview picture:</source>
        <translation>&amp;Immagine di anteprima:</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD...</source>
        <translation>&amp;SALVA MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Install</source>
        <translation>Gridwerk - Installazione</translation>
    </message>
    <message>
        <source>R&amp;eplace what another mod put there</source>
        <translation>&amp;Sostituisci quanto messo da un&apos;altra mod</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALLA</translation>
    </message>
</context>
</TS>
