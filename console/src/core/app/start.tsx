// Start-up: draw the application into the page's root element.
import { createRoot } from 'react-dom/client';
import { loadCatalog } from '../i18n/catalogLoader';
import { browserLanguageTag, catalogLanguage } from '../i18n/language';
import { createAppStore } from '../store/store';
import { App } from './App';

async function unregisterServiceWorkers() {
  if (!('serviceWorker' in navigator)) return;
  const registrations = await navigator.serviceWorker.getRegistrations();
  await Promise.all(registrations.map((registration) => registration.unregister()));
}

export function start(): void {
  const root = document.getElementById('root');
  if (!root) throw new Error('Failed to find the root element');
  // The catalog's fetch overlaps the store's creation and the first draw (the provider waits for it).
  loadCatalog(catalogLanguage(browserLanguageTag())).catch(() => undefined);
  const store = createAppStore();
  createRoot(root).render(<App store={store} />);
  void unregisterServiceWorkers().catch((error) => console.error('Could not unregister service workers', error));
}
