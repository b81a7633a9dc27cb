"""Finding and running sjtsk: always as a program with a list of arguments, never through a
shell, with its input and output in a temporary folder that the run owns and removes."""
import os
import shutil
import subprocess
import tempfile
import time

from qgis.core import QgsProcessingException

SJTSK_SETTING = "MAPOVE_LISTY_SJTSK"
PROGRAM = "sjtsk.exe" if os.name == "nt" else "sjtsk"


def _setting():
    try:
        from processing.core.ProcessingConfig import ProcessingConfig

        return ProcessingConfig.getSetting(SJTSK_SETTING) or ""
    except Exception:  # the setting is not registered (the provider is not loaded)
        return ""


def candidates():
    """Where sjtsk is looked for, in this order: the provider's setting; the environment
    variable SJTSK; beside the plugin (a copy of the Windows zip unpacked into it); the
    installed prefix the plugin lies in (<prefix>/share/qgis/python/plugins/mapove_listy ->
    <prefix>/bin/sjtsk); the PATH; the Windows installer's folders."""
    here = os.path.dirname(os.path.abspath(__file__))
    found = [_setting(), os.environ.get("SJTSK", "")]
    found.append(os.path.join(here, PROGRAM))
    prefix = os.path.normpath(os.path.join(here, "..", "..", "..", "..", ".."))
    found.append(os.path.join(prefix, "bin", PROGRAM))
    found.append(shutil.which(PROGRAM) or "")
    if os.name == "nt":
        for root in (os.environ.get("LOCALAPPDATA", ""), os.environ.get("ProgramFiles", "")):
            if root:
                found.append(os.path.join(root, "Programs", "dirudevivuda", PROGRAM))
                found.append(os.path.join(root, "dirudevivuda", PROGRAM))
    return [path for path in found if path]


def find_sjtsk():
    for path in candidates():
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    raise QgsProcessingException(
        "Program sjtsk nebyl nalezen. Nainstalujte dirudevivuda nebo v Nastavení > Možnosti > "
        "Processing > Poskytovatelé > Mapové listy ČR zadejte cestu k programu sjtsk."
    )


class Workspace:
    """A temporary folder for one run's files, removed with everything in it at the end."""

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="mapove_listy_")
        return self

    def __exit__(self, *exc):
        self._folder.cleanup()
        return False

    def path(self, name):
        return os.path.join(self._folder.name, name)


def run_sjtsk(arguments, workspace, feedback):
    """Runs sjtsk with `arguments` (a list; nothing passes through a shell) and returns its
    exit status and standard error as text (kept in a file of the workspace, so that no pipe
    fills up). Cancelling in QGIS ends the program."""
    program = find_sjtsk()
    flags = 0x08000000 if os.name == "nt" else 0  # CREATE_NO_WINDOW: no console pops up
    if feedback is not None:
        feedback.pushDebugInfo(" ".join([program] + list(arguments)))
    error_path = workspace.path("stderr.txt")
    with open(error_path, "wb") as error_file:
        process = subprocess.Popen(
            [program] + list(arguments),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=error_file,
            shell=False,
            creationflags=flags,
        )
        while process.poll() is None:
            if feedback is not None and feedback.isCanceled():
                process.kill()
                process.wait()
                raise QgsProcessingException("Zrušeno.")
            time.sleep(0.02)
    with open(error_path, "rb") as error_file:
        error = error_file.read().decode("utf-8", errors="replace")
    return process.returncode, error
