<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupsWindow</name>
    <message>
        <source>circuit %1 (%2), track and sky</source>
        <translation>circuito %1 (%2), pista y cielo</translation>
    </message>
    <message>
        <source>absent (the editor made it)</source>
        <translation>no existía (lo creó el editor)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The game&apos;s file is its original.</source>
        <translation>El archivo del juego es el original.</translation>
    </message>
    <message>
        <source>The game&apos;s file holds what the editor last wrote.</source>
        <translation>El archivo del juego contiene lo último que escribió el editor.</translation>
    </message>
    <message>
        <source>Another program (or the game) changed the file since the editor&apos;s last write; restoring it puts the original back over that change.</source>
        <translation>Otro programa (o el juego) cambió el archivo desde la última escritura del editor; restaurarlo pone el original encima de ese cambio.</translation>
    </message>
    <message>
        <source>unchanged since kept</source>
        <translation>sin cambios desde la copia</translation>
    </message>
    <message>
        <source>changed by the editor</source>
        <translation>cambiado por el editor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>cambiado en otro sitio</translation>
    </message>
    <message>
        <source>Kept originals</source>
        <translation>Originales guardados</translation>
    </message>
    <message>
        <source>Put the chosen originals back into the game</source>
        <translation>Devolver al juego los originales elegidos</translation>
    </message>
    <message>
        <source>Put every kept original back into the game</source>
        <translation>Devolver al juego todos los originales guardados</translation>
    </message>
    <message>
        <source>Check every kept copy against its SHA-256</source>
        <translation>Comprobar cada copia guardada con su SHA-256</translation>
    </message>
    <message>
        <source>Read the states of the game&apos;s files again</source>
        <translation>Volver a leer el estado de los archivos del juego</translation>
    </message>
    <message>
        <source>Original of</source>
        <translation>Original de</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Kept on</source>
        <translation>Guardado el</translation>
    </message>
    <message>
        <source>Kept before</source>
        <translation>Guardado antes de</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardados en %1</translation>
    </message>
    <message>
        <source>The kept originals could not be read.</source>
        <translation>No se pudieron leer los originales guardados.</translation>
    </message>
    <message>
        <source>The list of the game&apos;s kept originals could not be read; nothing was changed.</source>
        <translation>No se pudo leer la lista de los originales guardados del juego; no se cambió nada.</translation>
    </message>
    <message>
        <source>No original is kept yet: the editor keeps each file&apos;s original before it first changes the file.</source>
        <translation>Aún no hay ningún original guardado: el editor guarda el original de cada archivo antes de cambiarlo por primera vez.</translation>
    </message>
    <message>
        <source>1 original kept</source>
        <translation>1 original guardado</translation>
    </message>
    <message>
        <source>%1 originals kept</source>
        <translation>%1 originales guardados</translation>
    </message>
    <message>
        <source>%1, %2 changed elsewhere since the editor&apos;s last write</source>
        <translation>%1, %2 cambiados en otro sitio desde la última escritura del editor</translation>
    </message>
    <message>
        <source>kept copy missing or damaged</source>
        <translation>copia guardada ausente o dañada</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>En este ordenador: %1</translation>
    </message>
    <message>
        <source>VERIFY found the kept copy of this original missing or damaged, so it cannot be restored</source>
        <translation>COMPROBAR encontró la copia guardada de este original ausente o dañada, así que no se puede restaurar</translation>
    </message>
    <message>
        <source>Kept at %1 (UTC)</source>
        <translation>Guardado a las %1 (UTC)</translation>
    </message>
    <message>
        <source>the other %1</source>
        <translation>los otros %1</translation>
    </message>
    <message>
        <source>Changed elsewhere since the editor&apos;s last write (by another program, or by the game):</source>
        <translation>Cambiado en otro sitio desde la última escritura del editor (por otro programa o por el juego):</translation>
    </message>
    <message>
        <source>Restoring puts the original back over that change, which is then lost.</source>
        <translation>Restaurar pone el original encima de ese cambio, que entonces se pierde.</translation>
    </message>
    <message>
        <source>Yes: restore it.
No: leave it as it is.</source>
        <translation>Sí: restaurarlo.
No: dejarlo como está.</translation>
    </message>
    <message>
        <source>Yes: restore them.
No: leave them as they are.</source>
        <translation>Sí: restaurarlos.
No: dejarlos como están.</translation>
    </message>
    <message>
        <source>Yes: restore it as well as %1.
No: leave it as it is and restore %1.</source>
        <translation>Sí: restaurarlo junto con %1.
No: dejarlo como está y restaurar %1.</translation>
    </message>
    <message>
        <source>Yes: restore them as well as %1.
No: leave them as they are and restore %1.</source>
        <translation>Sí: restaurarlos junto con %1.
No: dejarlos como están y restaurar %1.</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>No se restauró nada.</translation>
    </message>
    <message>
        <source>Restored: %1.</source>
        <translation>Restaurado: %1.</translation>
    </message>
    <message>
        <source>Left as they are: %1.</source>
        <translation>Dejados como están: %1.</translation>
    </message>
    <message>
        <source>The original was not restored.</source>
        <translation>El original no se restauró.</translation>
    </message>
    <message>
        <source>Not every original was restored. Restored before the failure:</source>
        <translation>No se restauraron todos los originales. Restaurados antes del fallo:</translation>
    </message>
    <message>
        <source>The car pictures were extracted from the restored archive, but the selected car cannot be shown.</source>
        <translation>Las imágenes de los coches se extrajeron del archivo restaurado, pero el coche elegido no se puede mostrar.</translation>
    </message>
    <message>
        <source>The original chosen was changed together with another by one action (a wave and the bank record that describes it), and one is wrong without the other:</source>
        <translation>El original elegido se cambió junto con otro en una misma acción (una onda y la entrada del banco de sonidos que la describe), y uno está mal sin el otro:</translation>
    </message>
    <message>
        <source>Yes: restore both together.
No: restore nothing.</source>
        <translation>Sí: restaurar ambos juntos.
No: no restaurar nada.</translation>
    </message>
    <message>
        <source>Yes: restore all %1 together.
No: restore nothing.</source>
        <translation>Sí: restaurar los %1 juntos.
No: no restaurar nada.</translation>
    </message>
    <message>
        <source>All kept originals are intact.</source>
        <translation>Todos los originales guardados están intactos.</translation>
    </message>
    <message>
        <source>1 kept original is missing or damaged: %1</source>
        <translation>1 original guardado falta o está dañado: %1</translation>
    </message>
    <message>
        <source>%1 kept originals are missing or damaged: %2</source>
        <translation>%1 originales guardados faltan o están dañados: %2</translation>
    </message>
    <message>
        <source>It cannot be restored. What was found (in %1):</source>
        <translation>No se puede restaurar. Lo que se encontró (en %1):</translation>
    </message>
    <message>
        <source>The kept copies could not be checked.</source>
        <translation>No se pudieron comprobar las copias guardadas.</translation>
    </message>
    <message>
        <source>Not every mod was removed, so no original was restored.</source>
        <translation>No se quitaron todos los mods, así que no se restauró ningún original.</translation>
    </message>
</context>
<context>
    <name>CarSetPreview</name>
    <message>
        <source>The car set cannot be loaded; nothing was changed.</source>
        <translation>El juego de coches no se puede cargar; no se cambió nada.</translation>
    </message>
    <message>
        <source>Gridwerk - Load a car set</source>
        <translation>Gridwerk - Cargar un juego de coches</translation>
    </message>
    <message>
        <source>car %1 (%2)</source>
        <translation>coche %1 (%2)</translation>
    </message>
    <message>
        <source>the set&apos;s picture</source>
        <translation>la imagen del juego</translation>
    </message>
    <message>
        <source>the same picture (unchanged)</source>
        <translation>la misma imagen (sin cambios)</translation>
    </message>
    <message numerus="yes">
        <source>A car set holds the twelve car pictures. Loading it writes them over the car pictures in %1; the game&apos;s archive changes when the cars are then inserted (INSERT ALL).
%n of the twelve differ from the pictures there now.</source>
        <translation>
            <numerusform>Un juego de coches contiene las doce imágenes de los coches. Cargarlo las escribe encima de las imágenes de los coches de %1; el archivo del juego cambia cuando luego se insertan los coches (INSERTAR TODO).
%n de las doce difiere de las imágenes que hay ahora.</numerusform>
            <numerusform>Un juego de coches contiene las doce imágenes de los coches. Cargarlo las escribe encima de las imágenes de los coches de %1; el archivo del juego cambia cuando luego se insertan los coches (INSERTAR TODO).
%n de las doce difieren de las imágenes que hay ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;LOAD CARSET</source>
        <translation>CAR&amp;GAR JUEGO</translation>
    </message>
    <message>
        <source>The car set was not loaded whole.</source>
        <translation>El juego de coches no se cargó entero.</translation>
    </message>
</context>
<context>
    <name>CarsPage</name>
    <message>
        <source>Car picture</source>
        <translation>Imagen del coche</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Escuderías</translation>
    </message>
    <message>
        <source>This may take up to 2 min</source>
        <translation>Puede tardar hasta 2 min</translation>
    </message>
    <message>
        <source>Focus holder</source>
        <translation>Soporte del foco</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSERTAR - </translation>
    </message>
    <message>
        <source>The picture of this car could not be shown.

</source>
        <translation>No se pudo mostrar la imagen de este coche.

</translation>
    </message>
    <message>
        <source>Select Replacement Car bitmap for image </source>
        <translation>Elegir el mapa de bits de reemplazo del coche para la imagen </translation>
    </message>
    <message>
        <source>car picture</source>
        <translation>imagen del coche</translation>
    </message>
    <message>
        <source>Save Current CAR Image </source>
        <translation>Guardar la imagen del COCHE actual </translation>
    </message>
    <message>
        <source>Open new CARSET</source>
        <translation>Abrir un nuevo JUEGO DE COCHES</translation>
    </message>
    <message>
        <source>Save Current CARSET</source>
        <translation>Guardar el JUEGO DE COCHES actual</translation>
    </message>
    <message>
        <source>An error has occured whilst trying to perform this task. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Se ha producido un error al realizar esta tarea. Probablemente no ha extraído los archivos necesarios en el directorio f1datab/voitures/. Asegúrese de extraer el contenido de  &apos;f1rstex.zip&apos;  en ese directorio</translation>
    </message>
    <message>
        <source>Once Conversion is Completed then click OK to Insert into Game</source>
        <translation>Cuando termine la conversión, pulse Aceptar para insertar en el juego</translation>
    </message>
</context>
<context>
    <name>ConversionPreview</name>
    <message>
        <source>Original picture</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>Picture as the game gets it</source>
        <translation>Imagen tal como la recibe el juego</translation>
    </message>
    <message>
        <source>transparent colour %1,%2,%3</source>
        <translation>color transparente %1,%2,%3</translation>
    </message>
    <message>
        <source>Transparent parts show over a checkerboard; in the game they show in the %1.</source>
        <translation>Las partes transparentes se ven sobre un tablero; en el juego se ven en el %1.</translation>
    </message>
    <message>
        <source>Transparent parts show in the %1, as in the game.</source>
        <translation>Las partes transparentes se ven en el %1, como en el juego.</translation>
    </message>
    <message>
        <source>Converting </source>
        <translation>Convirtiendo </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>Cannot be used: </source>
        <translation>No se puede usar: </translation>
    </message>
    <message>
        <source>as the file is, 24 bits</source>
        <translation>tal como es el archivo, 24 bits</translation>
    </message>
    <message>
        <source>The 24-bit option is ticked: OPEN copies this bitmap as it is, and INSERT has f1rspal.exe convert it.</source>
        <translation>La opción de 24 bits está marcada: ABRIR copia este mapa de bits tal cual, e INSERTAR hace que f1rspal.exe lo convierta.</translation>
    </message>
    <message>
        <source>%1, %2 bits, %3 colours used</source>
        <translation>%1, %2 bits, %3 colores usados</translation>
    </message>
    <message>
        <source>(at most %1)</source>
        <translation>(como máximo %1)</translation>
    </message>
    <message>
        <source>OPEN puts this converted picture into the game&apos;s file.</source>
        <translation>ABRIR pone esta imagen convertida en el archivo del juego.</translation>
    </message>
    <message>
        <source>1 pixel of the picture has the transparent colour and will be transparent.</source>
        <translation>1 píxel de la imagen tiene el color transparente y será transparente.</translation>
    </message>
    <message>
        <source>%1 pixels of the picture have the transparent colour and will be transparent.</source>
        <translation>%1 píxeles de la imagen tienen el color transparente y serán transparentes.</translation>
    </message>
    <message>
        <source>Already in the form the game takes: OPEN copies it as it is.</source>
        <translation>Ya está en la forma que acepta el juego: ABRIR la copia tal cual.</translation>
    </message>
    <message>
        <source>as the file is</source>
        <translation>tal como es el archivo</translation>
    </message>
    <message>
        <source>The slot has no picture now to take its size from: OPEN copies this bitmap as it is.</source>
        <translation>La ranura no tiene ahora imagen de la que tomar el tamaño: ABRIR copia este mapa de bits tal cual.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 is a %2 picture of %3, not in the form the game takes.

Convert it to %4 with at most %5 colours, as the preview shows, and put it in?</source>
        <translation>%1 es una imagen %2 de %3, no en la forma que acepta el juego.

¿Convertirla a %4 con como máximo %5 colores, como muestra la vista previa, y ponerla?</translation>
    </message>
    <message>
        <source>LOADING CARSET...</source>
        <translation>CARGANDO JUEGO...</translation>
    </message>
    <message>
        <source>SAVING CARSET...</source>
        <translation>GUARDANDO JUEGO...</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;ABRIR</translation>
    </message>
    <message>
        <source>&amp;SAVE</source>
        <translation>&amp;GUARDAR</translation>
    </message>
    <message>
        <source>&amp;OPEN CARSET</source>
        <translation>&amp;ABRIR JUEGO</translation>
    </message>
    <message>
        <source>&amp;SAVE CARSET</source>
        <translation>&amp;GUARDAR JUEGO</translation>
    </message>
    <message>
        <source>&amp;OPEN SOUND</source>
        <translation>&amp;ABRIR SONIDO</translation>
    </message>
    <message>
        <source>&amp;SAVE PALETTE</source>
        <translation>&amp;GUARDAR PALETA</translation>
    </message>
    <message>
        <source>&amp;SAVE TEMPLATE</source>
        <translation>&amp;GUARDAR PLANTILLA</translation>
    </message>
    <message>
        <source>&amp;WATCH</source>
        <translation>&amp;VIGILAR</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Car set progress</source>
        <translation>Progreso del juego de coches</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>No file has been selected</source>
        <translation>No se ha elegido ningún archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>

It does not begin as a wave does (RIFF ... WAVE).</source>
        <translation>

No empieza como una onda (RIFF ... WAVE).</translation>
    </message>
    <message>
        <source>This sound will not work with the editor as its not the correct format </source>
        <translation>Este sonido no funcionará con el editor porque no tiene el formato correcto </translation>
    </message>
    <message>
        <source>An Error occured whilst trying to access this Drive</source>
        <translation>Se ha producido un error al acceder a esta unidad</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Error de unidad</translation>
    </message>
    <message>
        <source>%1 is not a wave the editor can read, so it cannot replace the sound.</source>
        <translation>%1 no es una onda que el editor pueda leer, así que no puede reemplazar el sonido.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;OPEN MOD</source>
        <translation>&amp;ABRIR MOD</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD</source>
        <translation>&amp;GUARDAR MOD</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Only files can be dropped here: %1.</source>
        <translation>Aquí solo se pueden soltar archivos: %1.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Suelte un archivo cada vez: se soltaron %1 archivos.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped, not %1.</source>
        <translation>Solo se pueden soltar archivos de este ordenador, no %1.</translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one file: %2.</source>
        <translation>%1 es una carpeta. Suelte un archivo: %2.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped here: only %2 can.</source>
        <translation>%1 no se puede soltar aquí: solo %2.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Gridwerk picture</source>
        <translation>Imagen de Gridwerk</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The game&apos;s files as they were before the editor first changed them</source>
        <translation>Los archivos del juego tal como eran antes de que el editor los cambiara por primera vez</translation>
    </message>
    <message>
        <source>Wine prefix: %1
Tools run with: %2</source>
        <translation>Prefijo de Wine: %1
Herramientas ejecutadas con: %2</translation>
    </message>
    <message>
        <source>Mod packages: install one, remove one, or make one of your changes</source>
        <translation>Paquetes de mods: instalar uno, quitar uno o crear uno con sus cambios</translation>
    </message>
</context>
<context>
    <name>InsertOptionsBox</name>
    <message>
        <source>Only select this option if the image you wish to insert is in 16bit colour</source>
        <translation>Marque esta opción solo si la imagen que quiere insertar está en color de 16 bits</translation>
    </message>
</context>
<context>
    <name>InstallationListWindow</name>
    <message>
        <source>Installations found</source>
        <translation>Instalaciones encontradas</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Prefijo de Wine</translation>
    </message>
    <message>
        <source>Game folder (as Ubi.ini names it)</source>
        <translation>Carpeta del juego (como la nombra Ubi.ini)</translation>
    </message>
    <message>
        <source>Wine prefix on this computer: </source>
        <translation>Prefijo de Wine en este ordenador: </translation>
    </message>
    <message>
        <source>On this computer: </source>
        <translation>En este ordenador: </translation>
    </message>
</context>
<context>
    <name>LockWaitNote</name>
    <message>
        <source>Another Gridwerk program is changing this installation. The action goes on as soon as it has finished; CANCEL gives it up without changing anything.</source>
        <translation>Otro programa de Gridwerk está modificando esta instalación. La acción continúa en cuanto termine; CANCELAR la abandona sin cambiar nada.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>An error has occured. Its likely that you havent extracted the required files into the f1datab/voitures/ directory. Make sure you have extracted the contents of  &apos;f1rstex.zip&apos;  into the mentioned directory</source>
        <translation>Se ha producido un error. Probablemente no ha extraído los archivos necesarios en el directorio f1datab/voitures/. Asegúrese de extraer el contenido de  &apos;f1rstex.zip&apos;  en ese directorio</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>mods (.gwmod) or car sets (.cst)</source>
        <translation>mods (.gwmod) o juegos de coches (.cst)</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal was cut short when the editor last ran. Put back as it was before it:</source>
        <translation>La instalación o el retiro de un mod quedó a medias la última vez que se ejecutó el editor. Se devolvió a como estaba antes:</translation>
    </message>
    <message>
        <source>A mod&apos;s install or removal cut short could not be undone; the editor tries again at its next start.</source>
        <translation>No se pudo deshacer la instalación o el retiro de un mod que quedó a medias; el editor lo intentará de nuevo en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>MakeModDialog</name>
    <message>
        <source>What the editor changed</source>
        <translation>Lo que cambió el editor</translation>
    </message>
    <message>
        <source>made from the name</source>
        <translation>se forma a partir del nombre</translation>
    </message>
    <message>
        <source>An SPDX licence name, such as CC-BY-4.0 or CC0-1.0</source>
        <translation>Un nombre de licencia SPDX, como CC-BY-4.0 o CC0-1.0</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Preview picture of the mod</source>
        <translation>Imagen de vista previa del mod</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Sin imagen de vista previa</translation>
    </message>
    <message>
        <source>a change of the editor (there is none yet)</source>
        <translation>un cambio del editor (aún no hay ninguno)</translation>
    </message>
    <message>
        <source>at least one ticked change</source>
        <translation>al menos un cambio marcado</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>an id</source>
        <translation>un id</translation>
    </message>
    <message>
        <source>a version</source>
        <translation>una versión</translation>
    </message>
    <message>
        <source>an author</source>
        <translation>un autor</translation>
    </message>
    <message>
        <source>a licence</source>
        <translation>una licencia</translation>
    </message>
    <message>
        <source>A mod needs %1.</source>
        <translation>Un mod necesita %1.</translation>
    </message>
    <message>
        <source>1 change goes into the mod.</source>
        <translation>1 cambio va en el mod.</translation>
    </message>
    <message>
        <source>%1 changes go into the mod.</source>
        <translation>%1 cambios van en el mod.</translation>
    </message>
    <message>
        <source>Save the mod</source>
        <translation>Guardar el mod</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 has been running for %2 seconds without finishing.

Yes: keep waiting for it.
No: stop it (the current action ends).</source>
        <translation>%1 lleva %2 segundos en marcha sin terminar.

Sí: seguir esperando.
No: detenerlo (la acción en curso termina).</translation>
    </message>
</context>
<context>
    <name>ModActions</name>
    <message>
        <source>The picture chosen in the tabs cannot be shown.</source>
        <translation>La imagen elegida en las pestañas no se puede mostrar.</translation>
    </message>
    <message>
        <source>Gridwerk - Install a mod</source>
        <translation>Gridwerk - Instalar un mod</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Id: %1. Licence: %2.</source>
        <translation>Id: %1. Licencia: %2.</translation>
    </message>
    <message>
        <source>Web page: %1</source>
        <translation>Página web: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Version %1 of this mod is installed: it is replaced whole.</source>
        <translation>La versión %1 de este mod está instalada: se reemplaza entera.</translation>
    </message>
    <message>
        <source>Each original is kept before the mod changes it; REMOVE in the Mods window puts back what the mod changed.</source>
        <translation>Cada original se guarda antes de que el mod lo cambie; QUITAR en la ventana Mods devuelve lo que cambió el mod.</translation>
    </message>
    <message>
        <source>the mod&apos;s paint</source>
        <translation>la pintura del mod</translation>
    </message>
    <message>
        <source>the mod&apos;s track and sky</source>
        <translation>la pista y el cielo del mod</translation>
    </message>
    <message>
        <source>the mod&apos;s wave and settings</source>
        <translation>la onda y los ajustes del mod</translation>
    </message>
    <message>
        <source>music while loading %1, engines&apos; volume %2, heard up to %3</source>
        <translation>música durante la carga %1, volumen de los motores %2, se oyen hasta %3</translation>
    </message>
    <message>
        <source> (the game holds it already)</source>
        <translation> (el juego ya lo tiene)</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALAR</translation>
    </message>
    <message>
        <source>The mod %1 was not installed; what it had changed was put back.</source>
        <translation>El mod %1 no se instaló; se devolvió lo que había cambiado.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>%1 (under %2)</source>
        <translation>%1 (bajo %2)</translation>
    </message>
    <message>
        <source>The mod cannot be installed; nothing was changed.</source>
        <translation>El mod no se puede instalar; no se cambió nada.</translation>
    </message>
    <message>
        <source>Files the mod %1 changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Algunos archivos que cambió el mod %1 se cambiaron después en otro sitio (por otro programa o por el juego):</translation>
    </message>
    <message>
        <source>Yes: remove the mod all the same; those changes are lost.
No: leave the mod installed.</source>
        <translation>Sí: quitar el mod de todos modos; esos cambios se pierden.
No: dejar el mod instalado.</translation>
    </message>
    <message>
        <source>The mod %1 was left installed.</source>
        <translation>El mod %1 se dejó instalado.</translation>
    </message>
    <message>
        <source>Removed %1: what it changed is back as it was before it.</source>
        <translation>Se quitó %1: lo que cambió vuelve a estar como antes.</translation>
    </message>
    <message>
        <source>RESTORE ALL puts the game back as installed. It first removes every installed mod:</source>
        <translation>RESTAURAR TODO devuelve el juego a como se instaló. Primero quita todos los mods instalados:</translation>
    </message>
    <message>
        <source>and then puts back every kept original.

Yes: remove the mods and restore all.
No: change nothing.</source>
        <translation>y luego devuelve todos los originales guardados.

Sí: quitar los mods y restaurar todo.
No: no cambiar nada.</translation>
    </message>
    <message>
        <source>Files the mods changed were changed elsewhere since (by another program, or by the game):</source>
        <translation>Algunos archivos que cambiaron los mods se cambiaron después en otro sitio (por otro programa o por el juego):</translation>
    </message>
    <message>
        <source>Yes: remove the mods all the same; those changes are lost.
No: leave the mods that are left installed, and restore nothing.</source>
        <translation>Sí: quitar los mods de todos modos; esos cambios se pierden.
No: dejar instalados los mods que quedan y no restaurar nada.</translation>
    </message>
</context>
<context>
    <name>ModInstallPreview</name>
    <message>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <source>What the installation changes</source>
        <translation>Lo que cambia la instalación</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Pasa a</translation>
    </message>
    <message>
        <source>Now owned by</source>
        <translation>Dueño actual</translation>
    </message>
    <message>
        <source>no mod</source>
        <translation>ningún mod</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <translation>%1, propiedad de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of these another installed mod owns (%1): installing replaces its part there, and removing this mod later gives it back. Tick the box to install over it, or cancel.</source>
        <translation>
            <numerusform>%n de estos pertenece a otro mod instalado (%1): instalar reemplaza su parte ahí, y quitar este mod más tarde se la devuelve. Marque la casilla para instalar encima, o cancele.</numerusform>
            <numerusform>%n de estos pertenecen a otro mod instalado (%1): instalar reemplaza su parte ahí, y quitar este mod más tarde se la devuelve. Marque la casilla para instalar encima, o cancele.</numerusform>
        </translation>
    </message>
    <message>
        <source>No installed mod owns any of these.</source>
        <translation>Ninguno de estos pertenece a un mod instalado.</translation>
    </message>
    <message>
        <source>No preview picture</source>
        <translation>Sin imagen de vista previa</translation>
    </message>
</context>
<context>
    <name>ModsWindow</name>
    <message>
        <source>Installed mods</source>
        <translation>Mods instalados</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Owns</source>
        <translation>Posee</translation>
    </message>
    <message>
        <source>Choose a mod file, see what it changes, then install it</source>
        <translation>Elegir un archivo de mod, ver lo que cambia e instalarlo</translation>
    </message>
    <message>
        <source>Put back what the chosen mod changed</source>
        <translation>Devolver lo que cambió el mod elegido</translation>
    </message>
    <message>
        <source>Make a mod file of what the editor changed in the game</source>
        <translation>Crear un archivo de mod con lo que el editor cambió en el juego</translation>
    </message>
    <message>
        <source>%1 %2 by %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>Id: %1</translation>
    </message>
    <message>
        <source>The installed mods could not be read.</source>
        <translation>No se pudieron leer los mods instalados.</translation>
    </message>
    <message>
        <source>The list of the installed mods could not be read; nothing was changed.</source>
        <translation>No se pudo leer la lista de los mods instalados; no se cambió nada.</translation>
    </message>
    <message>
        <source>No mod is installed: the game is as the editor&apos;s changes and the game&apos;s own files make it.</source>
        <translation>No hay ningún mod instalado: el juego es como lo hacen los cambios del editor y los propios archivos del juego.</translation>
    </message>
    <message>
        <source>1 mod installed.</source>
        <translation>1 mod instalado.</translation>
    </message>
    <message>
        <source>%1 mods installed.</source>
        <translation>%1 mods instalados.</translation>
    </message>
    <message>
        <source>Install a mod</source>
        <translation>Instalar un mod</translation>
    </message>
    <message>
        <source>The mod %1 was not removed whole.</source>
        <translation>El mod %1 no se quitó entero.</translation>
    </message>
    <message>
        <source>What the editor changed could not be read; no mod was made.</source>
        <translation>No se pudo leer lo que cambió el editor; no se creó ningún mod.</translation>
    </message>
    <message>
        <source>Mod saved as %1.</source>
        <translation>Mod guardado como %1.</translation>
    </message>
</context>
<context>
    <name>NoInstallationWindow</name>
    <message>
        <source>Places looked at</source>
        <translation>Lugares examinados</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>What was there</source>
        <translation>Lo que había</translation>
    </message>
    <message>
        <source>Taken for</source>
        <translation>Tomado por</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>PaintingKit</name>
    <message>
        <source>car %1</source>
        <translation>coche %1</translation>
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
        <translation> (esperando una imagen completa)</translation>
    </message>
    <message>
        <source>Context menu (Shift+F10): palette, paint template, test pattern, watching a file. Drop a picture file here to open it for this slot.</source>
        <translation>Menú contextual (Mayús+F10): paleta, plantilla de pintura, patrón de prueba, vigilar un archivo. Suelte aquí un archivo de imagen para abrirlo en esta ranura.</translation>
    </message>
    <message>
        <source>BMP, PNG or JPEG pictures</source>
        <translation>imágenes BMP, PNG o JPEG</translation>
    </message>
    <message>
        <source>Painting: %1</source>
        <translation>Pintura: %1</translation>
    </message>
    <message>
        <source>Save &amp;palette...</source>
        <translation>Guardar la &amp;paleta...</translation>
    </message>
    <message>
        <source>Save Insert &amp;Options palette...</source>
        <translation>Guardar la paleta de las &amp;opciones de inserción...</translation>
    </message>
    <message>
        <source>Save paint &amp;template...</source>
        <translation>Guardar la &amp;plantilla de pintura...</translation>
    </message>
    <message>
        <source>Save picture with &amp;grid...</source>
        <translation>Guardar la imagen con &amp;cuadrícula...</translation>
    </message>
    <message>
        <source>Insert test p&amp;attern</source>
        <translation>Insertar el patrón de &amp;prueba</translation>
    </message>
    <message>
        <source>&amp;Watch file...</source>
        <translation>&amp;Vigilar un archivo...</translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation>&amp;Dejar de vigilar</translation>
    </message>
    <message>
        <source>&amp;Insert on save</source>
        <translation>&amp;Insertar al guardar</translation>
    </message>
    <message>
        <source>Save Insert Options palette of %1</source>
        <translation>Guardar la paleta de las opciones de inserción de %1</translation>
    </message>
    <message>
        <source>Save palette of %1</source>
        <translation>Guardar la paleta de %1</translation>
    </message>
    <message>
        <source>Save picture with grid of %1</source>
        <translation>Guardar la imagen con cuadrícula de %1</translation>
    </message>
    <message>
        <source>Save paint template of %1</source>
        <translation>Guardar la plantilla de pintura de %1</translation>
    </message>
    <message>
        <source>Insert test pattern puts a paint template of numbered cells into the game in place of the %1 (%2), so that you see in the game which cell lands where. The picture shown now is replaced; the game&apos;s original is kept in the backups before the insert.

Go on?</source>
        <translation>Insertar el patrón de prueba pone en el juego una plantilla de pintura de casillas numeradas en lugar de la %1 (%2), para que vea en el juego dónde cae cada casilla. La imagen mostrada se reemplaza; el original del juego se guarda en las copias de seguridad antes de insertar.

¿Continuar?</translation>
    </message>
    <message>
        <source>Watch a picture file for %1</source>
        <translation>Vigilar un archivo de imagen para %1</translation>
    </message>
    <message>
        <source>WATCHING %1 for %2</source>
        <translation>VIGILANDO %1 para %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be watched.</source>
        <translation>%1 no es un archivo que se pueda vigilar.</translation>
    </message>
</context>
<context>
    <name>PictureViewport</name>
    <message>
        <source>%1 viewport</source>
        <translation>Vista de la %1</translation>
    </message>
    <message>
        <source>%1 scroll</source>
        <translation>Desplazamiento de la %1</translation>
    </message>
    <message>
        <source>Track picture</source>
        <translation>Imagen de la pista</translation>
    </message>
    <message>
        <source>Sky picture</source>
        <translation>Imagen del cielo</translation>
    </message>
</context>
<context>
    <name>PrefixFolderDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>%1 is not a Wine prefix with F1RS in it (%2).

Choose the prefix&apos;s own folder: the one that holds drive_c, in which drive_c/windows/ubisoft/Ubi.ini names the game&apos;s folder.</source>
        <translation>%1 no es un prefijo de Wine con F1RS dentro (%2).

Elija la carpeta del propio prefijo: la que contiene drive_c, en la que drive_c/windows/ubisoft/Ubi.ini nombra la carpeta del juego.</translation>
    </message>
</context>
<context>
    <name>SoundImportDialog</name>
    <message>
        <source>IMPORT ALL from %1 would change %2 sounds, as below. Each wave&apos;s original and the bank&apos;s are kept first.</source>
        <translation>IMPORTAR TODO desde %1 cambiaría %2 sonidos, como se ve abajo. Antes se guardan el original de cada onda y el del banco de sonidos.</translation>
    </message>
    <message>
        <source>What would change</source>
        <translation>Lo que cambiaría</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Left out, as they name no sound: %1.</source>
        <translation>Omitidos, porque no nombran ningún sonido: %1.</translation>
    </message>
</context>
<context>
    <name>SoundOptionsBox</name>
    <message>
        <source>The game&apos;s sound options could not be read, so the Current Sound Options show no values. INSERT SOUND OPTIONS will not change the file until it can be read.

</source>
        <translation>No se pudieron leer las opciones de sonido del juego, así que las Opciones de sonido actuales no muestran valores. INSERTAR OPCIONES DE SONIDO no cambiará el archivo hasta que se pueda leer.

</translation>
    </message>
    <message>
        <source>%1 is %2 in the game&apos;s file; the list goes up to %3.</source>
        <translation>%1 es %2 en el archivo del juego; la lista llega hasta %3.</translation>
    </message>
    <message>
        <source>

That list shows no value; choose one before pressing INSERT SOUND OPTIONS.</source>
        <translation>

Esa lista no muestra ningún valor; elija uno antes de pulsar INSERTAR OPCIONES DE SONIDO.</translation>
    </message>
    <message>
        <source>The sound options were not written; the game&apos;s file is unchanged.

</source>
        <translation>Las opciones de sonido no se escribieron; el archivo del juego no ha cambiado.

</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>An Error has occured. Usually because the file you selected is not in the f1rs\f1datab\Resson\ directory</source>
        <translation>Se ha producido un error, normalmente porque el archivo elegido no está en el directorio f1rs\f1datab\Resson\</translation>
    </message>
    <message>
        <source>wave files (.wav)</source>
        <translation>archivos wave (.wav)</translation>
    </message>
    <message>
        <source>Replace Selected sound with new sound</source>
        <translation>Reemplazar el sonido elegido por uno nuevo</translation>
    </message>
    <message>
        <source>Plays External regardless of setting</source>
        <translation>Reproduce el archivo externo sea cual sea el ajuste</translation>
    </message>
    <message>
        <source>Automatic update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>PLAY - </source>
        <translation>REPRODUCIR - </translation>
    </message>
    <message>
        <source>REPLACE - </source>
        <translation>REEMPLAZAR - </translation>
    </message>
    <message>
        <source>Select the sound to replace in the list first, then drop the wave on it again.</source>
        <translation>Elija primero en la lista el sonido que quiere reemplazar y luego vuelva a soltar la onda sobre él.</translation>
    </message>
    <message>
        <source>Select Replacement SOUND</source>
        <translation>Elegir el SONIDO de reemplazo</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>This is the size that F1RS thinks the sound is</source>
        <translation>El tamaño que F1RS cree que tiene el sonido</translation>
    </message>
    <message>
        <source>F1RS will begin playing a looped sound from here </source>
        <translation>F1RS empezará a reproducir un sonido en bucle desde aquí </translation>
    </message>
    <message>
        <source>Will  stop here and go back to the start</source>
        <translation>Se detendrá aquí y volverá al inicio</translation>
    </message>
    <message>
        <source>1 = Yes , 0 = No</source>
        <translation>1 = Sí , 0 = No</translation>
    </message>
    <message>
        <source>Serious?</source>
        <translation>¿En serio?</translation>
    </message>
    <message>
        <source>Externally means F1RS gets the sound from the wav file stored in the f1datab\resson\ directory. Internally means it gets it from the Bnm_0.bnm file</source>
        <translation>Externo: F1RS toma el sonido del archivo wav del directorio f1datab\resson\. Interno: lo toma del banco de sonidos Bnm_0.bnm</translation>
    </message>
    <message>
        <source>16bit or 8bit Sound</source>
        <translation>Sonido de 16 u 8 bits</translation>
    </message>
    <message>
        <source>This is what the actual size of the wave file not what F1RS thinks. Sound size above should be made to match this</source>
        <translation>El tamaño real del archivo wave, no el que cree F1RS. El tamaño del sonido de arriba debe coincidir con este</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Gridwerk is loading</source>
        <translation>Gridwerk se está cargando</translation>
    </message>
</context>
<context>
    <name>TracksPage</name>
    <message>
        <source>No circuit selected. Select a circuit in the list first</source>
        <translation>Ningún circuito elegido. Elija primero un circuito de la lista</translation>
    </message>
    <message>
        <source>Track and sky pictures</source>
        <translation>Imágenes de la pista y del cielo</translation>
    </message>
    <message>
        <source>Extracting all tracks may take up to 3 mins</source>
        <translation>Extraer todas las pistas puede tardar hasta 3 min</translation>
    </message>
    <message>
        <source>INSERT - </source>
        <translation>INSERTAR - </translation>
    </message>
    <message>
        <source>INSERT - N/A</source>
        <translation>INSERTAR - N/D</translation>
    </message>
    <message>
        <source>Select Replacement TRACK bitmap</source>
        <translation>Elegir el mapa de bits de reemplazo de la PISTA</translation>
    </message>
    <message>
        <source>track picture</source>
        <translation>imagen de la pista</translation>
    </message>
    <message>
        <source>The track tool %1 ran but did not do its work.</source>
        <translation>La herramienta de pistas %1 se ejecutó pero no hizo su trabajo.</translation>
    </message>
    <message>
        <source>The track tool %1 was stopped before it finished.</source>
        <translation>La herramienta de pistas %1 se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The track tool f1tradv.exe could not be run from %1.</source>
        <translation>No se pudo ejecutar la herramienta de pistas f1tradv.exe desde %1.</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>EXTRACT - </source>
        <translation>EXTRAER - </translation>
    </message>
    <message>
        <source>Select Replacement SKY bitmap</source>
        <translation>Elegir el mapa de bits de reemplazo del CIELO</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>imagen del cielo</translation>
    </message>
    <message>
        <source>Save Current Track Image</source>
        <translation>Guardar la imagen de la pista actual</translation>
    </message>
    <message>
        <source>Save Current SKY Image</source>
        <translation>Guardar la imagen del CIELO actual</translation>
    </message>
    <message>
        <source>No image selected. Open a Track bitmap first</source>
        <translation>Ninguna imagen elegida. Abra primero un mapa de bits de pista</translation>
    </message>
</context>
<context>
    <name>WaveDetailsBox</name>
    <message>
        <source>Sample Rate:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>File Size (-hdr):</source>
        <translation>Tamaño (sin cab.):</translation>
    </message>
    <message>
        <source>Can be Used:</source>
        <translation>Se puede usar:</translation>
    </message>
    <message>
        <source>Compared with the current wave: </source>
        <translation>Comparado con la onda actual: </translation>
    </message>
</context>
<context>
    <name>WavePlayer</name>
    <message>
        <source>%1: not there</source>
        <translation>%1: no está</translation>
    </message>
    <message>
        <source>The sound player %1 could not be loaded, so sounds cannot be played. It was looked for here:

%2</source>
        <translation>No se pudo cargar el reproductor de sonidos %1, así que no se pueden reproducir sonidos. Se buscó aquí:

%2</translation>
    </message>
</context>
<context>
    <name>WaveStrip</name>
    <message>
        <source>Plays the sound as the game plays a looped one: to Loop Ends, then from Loop Starts again and again</source>
        <translation>Reproduce el sonido como el juego reproduce uno en bucle: hasta Fin del bucle, luego desde Inicio del bucle una y otra vez</translation>
    </message>
    <message>
        <source>Writes every sound&apos;s wave as NN-name.wav and every record in sounds.json into a folder</source>
        <translation>Escribe en una carpeta la onda de cada sonido como NN-nombre.wav y cada entrada en sounds.json</translation>
    </message>
    <message>
        <source>Takes the waves and sounds.json of a folder, after a preview of what would change</source>
        <translation>Toma las ondas y el sounds.json de una carpeta, tras una vista previa de lo que cambiaría</translation>
    </message>
    <message>
        <source>The wave cannot be shown: </source>
        <translation>La onda no se puede mostrar: </translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Ningún sonido elegido</translation>
    </message>
    <message>
        <source>Last replacement: </source>
        <translation>Último reemplazo: </translation>
    </message>
    <message>
        <source>Wave: </source>
        <translation>Onda: </translation>
    </message>
    <message>
        <source>EXPORT ALL: the folder to write every sound into</source>
        <translation>EXPORTAR TODO: la carpeta donde escribir todos los sonidos</translation>
    </message>
    <message>
        <source>EXPORT ALL wrote %1 waves and %2 into %3.</source>
        <translation>EXPORTAR TODO escribió %1 ondas y %2 en %3.</translation>
    </message>
    <message>
        <source>IMPORT ALL: the folder of waves (NN-name.wav or name.wav) and sounds.json to take</source>
        <translation>IMPORTAR TODO: la carpeta de las ondas (NN-nombre.wav o nombre.wav) y del sounds.json que tomar</translation>
    </message>
    <message>
        <source>IMPORT ALL changed %1 sounds.</source>
        <translation>IMPORTAR TODO cambió %1 sonidos.</translation>
    </message>
    <message>
        <source>The loop cannot be played: %1. Loop Starts must lie before Loop Ends, both within the wave.</source>
        <translation>El bucle no se puede reproducir: %1. Inicio del bucle debe estar antes de Fin del bucle, ambos dentro de la onda.</translation>
    </message>
    <message>
        <source>The sound cannot be played: no folder for it could be made (%1)</source>
        <translation>El sonido no se puede reproducir: no se pudo crear una carpeta para él (%1)</translation>
    </message>
    <message>
        <source>These sounds have no wave file, so only their records were written: %1.</source>
        <translation>Estos sonidos no tienen archivo wave, así que solo se escribieron sus entradas: %1.</translation>
    </message>
    <message>
        <source>Nothing to import: every sound in %1 is as the game has it. Nothing was written.</source>
        <translation>Nada que importar: cada sonido de %1 está como lo tiene el juego. No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>No sound selected</source>
        <translation>Ningún sonido elegido</translation>
    </message>
    <message>
        <source>; cursor at frame </source>
        <translation>; cursor en la muestra </translation>
    </message>
    <message>
        <source>outside</source>
        <translation>fuera</translation>
    </message>
</context>
<context>
    <name>WorldChoice</name>
    <message>
        <source>The installation chosen before, in %1, is not used: %2.</source>
        <translation>La instalación elegida antes, en %1, no se usa: %2.</translation>
    </message>
    <message>
        <source>The choice of installation could not be kept in %1, so Gridwerk will ask again at its next start.</source>
        <translation>No se pudo guardar la elección de instalación en %1, así que Gridwerk volverá a preguntar en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>gw::ui::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nombre de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Se ha sobrepasado el final del archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta o archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Error %1 - %2</source>
        <extracomment>The report of a numbered failure: %1 its number, %2 its description.</extracomment>
        <translation>Error %1 - %2</translation>
    </message>
</context>
<context>
    <name>gw::ui::names</name>
    <message>
        <source>  CARS  </source>
        <translation>  COCHES  </translation>
    </message>
    <message>
        <source>  TRACKS  </source>
        <translation>  CIRCUITOS  </translation>
    </message>
    <message>
        <source>  SOUND </source>
        <translation>  SONIDO </translation>
    </message>
    <message>
        <source> HELP </source>
        <translation> AYUDA </translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>NEW CAR</source>
        <translation>NUEVO COCHE</translation>
    </message>
    <message>
        <source>SAVE CAR</source>
        <translation>GUARDAR COCHE</translation>
    </message>
    <message>
        <source>Insert Options</source>
        <translation>Opciones de inserción</translation>
    </message>
    <message>
        <source>Car Image to be inserted is a 24bit image</source>
        <translation>La imagen del coche es de 24 bits</translation>
    </message>
    <message>
        <source>Transparent Colour</source>
        <translation>Color transparente</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Depth Limit</source>
        <translation>Profundidad máx.</translation>
    </message>
    <message>
        <source>EXTRACT ALL</source>
        <translation>EXTRAER TODO</translation>
    </message>
    <message>
        <source>INSERT ALL</source>
        <translation>INSERTAR TODO</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERTAR</translation>
    </message>
    <message>
        <source>NEW CARSET</source>
        <translation>NUEVO JUEGO</translation>
    </message>
    <message>
        <source>SAVE CARSET</source>
        <translation>GUARDAR JUEGO</translation>
    </message>
    <message>
        <source>Current Sound Options</source>
        <translation>Opciones de sonido actuales</translation>
    </message>
    <message>
        <source>Distance other Cars Engines can be heard</source>
        <translation>Distancia a la que se oyen otros motores</translation>
    </message>
    <message>
        <source>Volume of Other Car Engines</source>
        <translation>Volumen de los motores de otros coches</translation>
    </message>
    <message>
        <source>Music during Loading of tracks</source>
        <translation>Música durante la carga de los circuitos</translation>
    </message>
    <message>
        <source>INSERT SOUND OPTIONS</source>
        <translation>INSERTAR OPCIONES DE SONIDO</translation>
    </message>
    <message>
        <source>Insert on save</source>
        <translation>Insertar al guardar</translation>
    </message>
    <message>
        <source>STOP WATCHING</source>
        <translation>DEJAR DE VIGILAR</translation>
    </message>
    <message>
        <source>NEW TRACK</source>
        <translation>NUEVA PISTA</translation>
    </message>
    <message>
        <source>SAVE TRACK</source>
        <translation>GUARDAR PISTA</translation>
    </message>
    <message>
        <source>NEW SKY</source>
        <translation>NUEVO CIELO</translation>
    </message>
    <message>
        <source>SAVE SKY</source>
        <translation>GUARDAR CIELO</translation>
    </message>
    <message>
        <source>EXTRACT</source>
        <translation>EXTRAER</translation>
    </message>
    <message>
        <source>Bank 0 Sounds</source>
        <translation>Sonidos del banco 0</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sound Size</source>
        <translation>Tamaño del sonido</translation>
    </message>
    <message>
        <source>Loop Starts</source>
        <translation>Inicio del bucle</translation>
    </message>
    <message>
        <source>Loop Ends</source>
        <translation>Fin del bucle</translation>
    </message>
    <message>
        <source>Looped Sound</source>
        <translation>Sonido en bucle</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Sound Stored</source>
        <translation>Sonido guardado</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Actual File Size (excluding header)</source>
        <translation>Tamaño real del archivo (sin cabecera)</translation>
    </message>
    <message>
        <source>INSERT SETTINGS</source>
        <translation>INSERTAR AJUSTES</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>REEMPLAZAR</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>When Replacing sounds  automatically update parameters and insert settings into the Bnm_0.bnm file (Recommeded)</source>
        <translation>Al reemplazar sonidos, actualizar los parámetros e insertar los ajustes en el banco de sonidos Bnm_0.bnm (recomendado)</translation>
    </message>
    <message>
        <source> If you want to use this editor for sounds made by others then you will need to know the Settings for the above that they recommend for their sound</source>
        <translation> Para usar este editor con sonidos hechos por otros, necesitará conocer los ajustes de arriba que recomiendan para su sonido</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>&amp;LOOP</source>
        <translation>&amp;BUCLE</translation>
    </message>
    <message>
        <source>E&amp;XPORT ALL...</source>
        <translation>E&amp;XPORTAR TODO...</translation>
    </message>
    <message>
        <source>I&amp;MPORT ALL...</source>
        <translation>I&amp;MPORTAR TODO...</translation>
    </message>
    <message>
        <source>If you are having problems with the editor please try the following:</source>
        <translation>Si tiene problemas con el editor, pruebe lo siguiente:</translation>
    </message>
    <message>
        <source>1. Read the entire readme file included with the editor </source>
        <translation>1. Lea entero el archivo readme incluido con el editor </translation>
    </message>
    <message>
        <source>2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ</source>
        <translation>2. Lea las preguntas frecuentes en - https://github.com/gridwerk/gridwerk/wiki/FAQ</translation>
    </message>
    <message>
        <source>3. If none of above solve your problems and your confident that              youve performed everything correctly then email me:                           gridwerk-support@users.noreply.github.com </source>
        <translation>3. Si nada de esto resuelve sus problemas y está seguro de              haberlo hecho todo bien, escríbame:                           gridwerk-support@users.noreply.github.com </translation>
    </message>
    <message>
        <source>Gridwerk Version 1.5 - an editor for F1RS</source>
        <translation>Gridwerk versión 1.5 - un editor para F1RS</translation>
    </message>
    <message>
        <source>Thanks to everyone who paints cars and tracks and records sounds for F1RS,
to the players who try the editor under Windows and Wine and report what they find,
and to the Qt and GoogleTest projects.</source>
        <translation>Gracias a todos los que pintan coches y circuitos y graban sonidos para F1RS,
a los jugadores que prueban el editor en Windows y Wine y cuentan lo que encuentran,
y a los proyectos Qt y GoogleTest.</translation>
    </message>
    <message>
        <source>&amp;BACKUPS...</source>
        <translation>&amp;COPIAS...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;OPEN</source>
        <translation>&amp;ABRIR</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;CANCELAR</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Picture for the game</source>
        <translation>Imagen para el juego</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>En el juego</translation>
    </message>
    <message>
        <source>Highlight a picture to see it as the game will get it</source>
        <translation>Resalte una imagen para verla como la recibirá el juego</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio</source>
        <translation>&amp;Mantener proporciones</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill</source>
        <translation>&amp;Estirar para llenar</translation>
    </message>
    <message>
        <source>&amp;Dither</source>
        <translation>&amp;Tramado</translation>
    </message>
    <message>
        <source>C&amp;heckerboard for transparent</source>
        <translation>Tablero para lo &amp;transparente</translation>
    </message>
    <message>
        <source>Actual si&amp;ze (1:1)</source>
        <translation>Tamaño &amp;real (1:1)</translation>
    </message>
    <message>
        <source> Loading.....</source>
        <translation> Cargando.....</translation>
    </message>
    <message>
        <source>Version {version}  {release month}</source>
        <translation>Versión {version}  {release month}</translation>
    </message>
    <message>
        <source>Gridwerk - Choose the installation</source>
        <translation>Gridwerk - Elegir la instalación</translation>
    </message>
    <message>
        <source>Installations of F1RS found. Choose the one to work on:</source>
        <translation>Instalaciones de F1RS encontradas. Elija aquella con la que trabajar:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Other &amp;Folder...</source>
        <translation>Otra &amp;carpeta...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Gridwerk - F1RS not found</source>
        <translation>Gridwerk - F1RS no encontrado</translation>
    </message>
    <message>
        <source>Gridwerk could not find F1RS in any Wine prefix.</source>
        <translation>Gridwerk no encontró F1RS en ningún prefijo de Wine.</translation>
    </message>
    <message>
        <source>If the game is installed, choose the folder of its Wine prefix (the folder that holds drive_c). Gridwerk remembers it for its next start.</source>
        <translation>Si el juego está instalado, elija la carpeta de su prefijo de Wine (la que contiene drive_c). Gridwerk la recordará en el próximo inicio.</translation>
    </message>
    <message>
        <source>Places looked at:</source>
        <translation>Lugares examinados:</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Elegir carpeta...</translation>
    </message>
    <message>
        <source>Choose the Wine prefix that holds F1RS</source>
        <translation>Elegir el prefijo de Wine que contiene F1RS</translation>
    </message>
    <message>
        <source>Gridwerk - Backups of the game&apos;s originals</source>
        <translation>Gridwerk - Copias de los originales del juego</translation>
    </message>
    <message>
        <source>Before the editor first changes a file of the game, it keeps the file&apos;s original. Choose the originals to put back and press RESTORE, or put every one back with RESTORE ALL.</source>
        <translation>Antes de cambiar por primera vez un archivo del juego, el editor guarda su original. Elija los originales que devolver y pulse RESTAURAR, o devuélvalos todos con RESTAURAR TODO.</translation>
    </message>
    <message>
        <source>&amp;RESTORE</source>
        <translation>&amp;RESTAURAR</translation>
    </message>
    <message>
        <source>RESTORE &amp;ALL</source>
        <translation>RESTAURAR &amp;TODO</translation>
    </message>
    <message>
        <source>&amp;VERIFY</source>
        <translation>&amp;COMPROBAR</translation>
    </message>
    <message>
        <source>RE&amp;FRESH</source>
        <translation>ACTUA&amp;LIZAR</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>C&amp;ERRAR</translation>
    </message>
    <message>
        <source>IMPORT ALL</source>
        <translation>IMPORTAR TODO</translation>
    </message>
    <message>
        <source>&amp;IMPORT</source>
        <translation>&amp;IMPORTAR</translation>
    </message>
    <message>
        <source>Gridwerk - Waiting</source>
        <translation>Gridwerk - Esperando</translation>
    </message>
    <message>
        <source>&amp;MODS...</source>
        <translation>M&amp;ODS...</translation>
    </message>
    <message>
        <source>Gridwerk - Mods</source>
        <translation>Gridwerk - Mods</translation>
    </message>
    <message>
        <source>A mod is one file of car paints, circuits, sounds and sound options that installs in one action, the game&apos;s originals kept first, and is removed again in one.</source>
        <translation>Un mod es un solo archivo de pinturas de coches, circuitos, sonidos y opciones de sonido que se instala en una sola acción, tras guardar los originales del juego, y se vuelve a quitar en una.</translation>
    </message>
    <message>
        <source>&amp;INSTALL...</source>
        <translation>&amp;INSTALAR...</translation>
    </message>
    <message>
        <source>&amp;REMOVE</source>
        <translation>&amp;QUITAR</translation>
    </message>
    <message>
        <source>&amp;MAKE MOD...</source>
        <translation>&amp;CREAR MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Make a mod</source>
        <translation>Gridwerk - Crear un mod</translation>
    </message>
    <message>
        <source>&amp;What the editor changed (ticked: in the mod):</source>
        <translation>L&amp;o que cambió el editor (marcado: en el mod):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>I&amp;d:</source>
        <translation>I&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versión:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escripción:</translation>
    </message>
    <message>
        <source>&amp;Licence:</source>
        <translation>&amp;Licencia:</translation>
    </message>
    <message>
        <source>Web pa&amp;ge:</source>
        <translation>&amp;Página web:</translation>
    </message>
    <message>
        <source>&amp;Preview picture:</source>
        <translation>&amp;Imagen de vista previa:</translation>
    </message>
    <message>
        <source>&amp;SAVE MOD...</source>
        <translation>&amp;GUARDAR MOD...</translation>
    </message>
    <message>
        <source>Gridwerk - Install</source>
        <translation>Gridwerk - Instalar</translation>
    </message>
    <message>
        <source>R&amp;eplace what another mod put there</source>
        <translation>R&amp;eemplazar lo que puso otro mod</translation>
    </message>
    <message>
        <source>&amp;INSTALL</source>
        <translation>&amp;INSTALAR</translation>
    </message>
</context>
</TS>
