"""A name server of the test's own, on the loopback address of the isolated
network: it answers the queries for one host name with the loopback address
after a delay that the road chooses, or never answers them; or, while a
condition of the road does not hold (the PC is not online yet), answers them
at once with "no such name". Queries for any other name are answered at once
with "no such name".

It understands what the C library's resolver sends: one standard query with
one question per UDP datagram.
"""

import socket
import struct
import threading

ADDRESS = "127.0.0.1"
PORT = 53

TYPE_A = 1
CLASS_IN = 1
RCODE_NAME_ERROR = 3
# A response to a standard query, recursion desired and available.
RESPONSE_FLAGS = 0x8180
ANSWER_TTL_S = 60
# How often the serving thread looks whether it is to stop.
POLL_S = 0.2


class Question:
    """The one question of a query: the query's id, the question's bytes as
    they stand in the query, the name asked for (lower case) and its type."""

    def __init__(self, query):
        """Raises ValueError when the query is not one standard query with one
        question."""
        if len(query) < 12:
            raise ValueError("short query")
        self.identifier, flags, count = struct.unpack("!HHH", query[:6])
        if count != 1 or flags & 0x8000:
            raise ValueError("not one question")
        labels, index = [], 12
        while index < len(query) and query[index] != 0:
            length = query[index]
            if length & 0xC0:
                raise ValueError("compressed name in a question")
            labels.append(query[index + 1:index + 1 + length].decode("ascii", errors="replace"))
            index += 1 + length
        end = index + 5
        if end > len(query):
            raise ValueError("question cut short")
        self.name = ".".join(labels).lower()
        self.type, = struct.unpack("!H", query[index + 1:index + 3])
        self.raw = query[12:end]


def response(question, known_name, address):
    """The answer to the question: the address for an A question of the known
    name, no record for its other types, "no such name" for other names (and
    for every name when known_name is None)."""
    records = b""
    rcode = 0
    if known_name is None or question.name != known_name.lower():
        rcode = RCODE_NAME_ERROR
    elif question.type == TYPE_A:
        # The owner name is a pointer to the question's name at offset 12.
        records = struct.pack("!HHHIH", 0xC00C, TYPE_A, CLASS_IN, ANSWER_TTL_S, 4) + socket.inet_aton(address)
    header = struct.pack("!HHHHHH", question.identifier, RESPONSE_FLAGS | rcode, 1, 1 if records else 0, 0, 0)
    return header + question.raw + records


class NameServer:
    """Serves one name from a thread of its own while the object is entered."""

    def __init__(self, name, answer_after_s, queried, known=None):
        """answer_after_s: seconds from a query of the name to its answer, or
        None to leave the name's queries unanswered. queried: a list to which
        the name of every query is added as it arrives. known: when given, a
        function asked at each query of the name; while it returns False the
        name is answered at once as unknown."""
        self.name = name
        self.answer_after_s = answer_after_s
        self.queried = queried
        self.known = known
        self._socket = None
        self._thread = None
        self._stop = threading.Event()
        self._timers = []

    def __enter__(self):
        self._socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self._socket.bind((ADDRESS, PORT))
        self._socket.settimeout(POLL_S)
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()
        return self

    def _serve(self):
        while not self._stop.is_set():
            try:
                query, client = self._socket.recvfrom(512)
                question = Question(query)
            except (socket.timeout, ValueError):
                continue
            self.queried.append(question.name)
            known = self.known is None or question.name != self.name.lower() or self.known()
            answer = response(question, self.name if known else None, ADDRESS)
            if question.name != self.name.lower() or not known:
                self._send(answer, client)
            elif self.answer_after_s is not None:
                timer = threading.Timer(self.answer_after_s, self._send, (answer, client))
                timer.daemon = True
                self._timers.append(timer)
                timer.start()

    def _send(self, answer, client):
        if not self._stop.is_set():
            self._socket.sendto(answer, client)

    def __exit__(self, *unused):
        self._stop.set()
        self._thread.join()
        for timer in self._timers:
            timer.cancel()
            timer.join()
        self._socket.close()
