class AssetError(Exception):
    """A fault in the sources or a failed tool, worded for whoever runs the build."""
