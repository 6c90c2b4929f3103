"""Reading the engine's tab-separated lists (the class list, the internal-call list): comment
and blank lines are skipped, the first other line must be the column line, and every row must
have exactly its columns. A fault is a ListError reading "LIST:LINE: why"."""


class ListError(Exception):
    pass


def read_rows(path, columns):
    """The data rows as (line number, fields) after the column line."""
    rows = []
    seen_header = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if not seen_header:
                if fields != columns:
                    raise ListError("%s:%d: expected the column line %r" % (path, number, "\t".join(columns)))
                seen_header = True
                continue
            if len(fields) != len(columns):
                raise ListError("%s:%d: %d columns, expected %d separated by one tab" % (path, number, len(fields), len(columns)))
            rows.append((number, fields))
    if not seen_header:
        raise ListError("%s: no column line %r" % (path, "\t".join(columns)))
    return rows
