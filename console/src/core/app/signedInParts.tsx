// The parts a user sees first after signing in, fetched apart from the sign-in page's script:
// the frame, the kit catalogue (registered before any signed-in page draws) and the whole English
// catalog (the frame's texts are complete from its first draw).
import { withCompleteCatalog } from '../i18n/CompleteCatalog';
import { loadCompleteEnglish } from '../i18n/catalogLoader';
import { ResourceTreePage } from '../../views/pageRoutes';
import { statusChannel } from '../api/status/statusChannel';
import { lazyComponent } from './lazyComponent';

export const SignedInFrame = lazyComponent(
  () => Promise.all([import('../shell/frame/SignedInFrame'), import('../../kits/catalogue'), loadCompleteEnglish()]),
  ([frame, kits]) => {
    kits.registerKits();
    return withCompleteCatalog(frame.SignedInFrame);
  },
);

/** Only a signed-in user leaves through it. */
export const SignOutPage = lazyComponent(() => import('../auth/SignOutPage'), (m) => m.SignOutPage);

/**
 * Fetches the frame, the landing page (the resource tree) and the way out while the sign-in runs,
 * and starts the status worker: the sign-in waits for the first server's status, which should
 * not also wait for the worker's script to load and start.
 */
export function preloadLanding(): void {
  statusChannel();
  void Promise.all([SignedInFrame.preload(), ResourceTreePage.preload(), SignOutPage.preload()]).catch(() => {
    // Drawing them fetches again and reports a failure there.
  });
}
