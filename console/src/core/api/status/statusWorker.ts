// Worker entry: status answers are fetched and compared here, off the page's thread.
import type { ToWorker } from './protocol';
import { createStatusFetcher } from './statusFetcher';

const handle = createStatusFetcher(fetch.bind(self), (message) => self.postMessage(message));
self.onmessage = (event: MessageEvent<ToWorker>) => void handle(event.data);
