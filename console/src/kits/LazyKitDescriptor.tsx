// A catalogue kit's descriptor: identity and status presentation are known at start-up; forms,
// panel and actions come from the kit's own module, imported the first time one of them is used.
// Until that module has loaded (or when the kit has none yet) the base behaviour applies.
import { lazy, Suspense, type ComponentType } from 'react';
import type {
  KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents,
} from '../operations/kitform/types';
import type { KitActionProps, KitMenuEntriesProps } from '../views/menus/kitActions';
import { BaseKitDescriptor } from './BaseKitDescriptor';
import type { KitCatalogueEntry } from './catalogue';
import { statusPresentationOf } from './presentation';

/** What a kit folder's index.ts exports: a descriptor, its class or a factory, as the default
 * export or under a name containing "Descriptor". */
export type KitModule = Record<string, unknown>;
export type KitModuleLoader = () => Promise<KitModule>;

const isDescriptor = (value: unknown): value is BaseKitDescriptor => value instanceof BaseKitDescriptor;

/** The descriptor a kit module offers: its default export first, then any named one. */
export function descriptorFromModule(module: KitModule): BaseKitDescriptor | undefined {
  const names = ['default', ...Object.keys(module).filter((name) => /descriptor/i.test(name))];
  for (const candidate of names.map((name) => module[name])) {
    if (isDescriptor(candidate)) return candidate;
    if (typeof candidate !== 'function') continue;
    if (candidate.prototype instanceof BaseKitDescriptor) return new (candidate as new () => BaseKitDescriptor)();
    const made = (candidate as () => unknown)();
    if (isDescriptor(made)) return made;
  }
  return undefined;
}

export class LazyKitDescriptor extends BaseKitDescriptor {
  private loaded?: BaseKitDescriptor;
  private loading?: Promise<BaseKitDescriptor>;
  private createComponents?: KitCreateComponents;
  private extendComponents?: KitExtendComponents;
  private editComponents?: KitEditPropertiesComponents;
  private propertiesComponent?: ComponentType<{ kitProperties: Record<string, unknown>; tag: string }>;
  private menuEntries?: ComponentType<KitMenuEntriesProps>;
  private actionComponent?: ComponentType<KitActionProps>;

  constructor(readonly entry: KitCatalogueEntry, private readonly loader?: KitModuleLoader) {
    super();
    this.statusPresentation = statusPresentationOf(entry.status);
  }

  /** The kit's own descriptor, or the base behaviour with this identity when it has no module. */
  load(): Promise<BaseKitDescriptor> {
    if (!this.loading) {
      const fallback = () => new CatalogueBaseDescriptor(this);
      this.loading = (this.loader ? this.loader().then((module) => descriptorFromModule(module) ?? fallback()) : Promise.resolve(fallback()))
        .then((descriptor) => {
          this.loaded = descriptor;
          return descriptor;
        });
    }
    return this.loading;
  }

  hasModule(): boolean {
    return this.loader !== undefined;
  }

  getId() {
    return { ...this.entry.id };
  }

  hasKitProperties(): boolean {
    return this.entry.properties && this.hasModule();
  }

  getKitPropertiesComponent() {
    this.propertiesComponent ??= this.deferred((kit) => kit.getKitPropertiesComponent());
    return this.propertiesComponent;
  }

  getKitCreateComponents(): KitCreateComponents {
    if (!this.hasModule()) return super.getKitCreateComponents();
    void this.load();
    this.createComponents ??= {
      required: {
        component: this.deferred((kit) => kit.getKitCreateComponents().required.component),
        setUpForm: async (input) => (await this.load()).getKitCreateComponents().required.setUpForm(input),
        actions: this.deferred((kit) => kit.getKitCreateComponents().required.actions),
      },
      options: {
        component: this.deferred((kit) => kit.getKitCreateComponents().options.component),
        setUpForm: async (input) => (await this.load()).getKitCreateComponents().options.setUpForm(input),
        actions: this.deferred((kit) => kit.getKitCreateComponents().options.actions),
      },
      confirm: {
        component: this.deferred((kit) => kit.getKitCreateComponents().confirm.component),
        actions: this.deferred((kit) => kit.getKitCreateComponents().confirm.actions),
      },
    };
    return this.createComponents;
  }

  getKitExtendComponents(): KitExtendComponents {
    if (!this.hasModule()) return super.getKitExtendComponents();
    void this.load();
    const base = super.getKitExtendComponents();
    // The synchronous members answer with the base behaviour only until the module has loaded;
    // the extend wizard always awaits createDefaultFormValue (which loads it) first.
    const own = () => this.loaded?.getKitExtendComponents();
    this.extendComponents ??= {
      advanced: {
        createDefaultFormValue: async (...args) => (await this.load()).getKitExtendComponents().advanced.createDefaultFormValue(...args),
        getUpdatedRelatedFields: async (...args) => (await this.load()).getKitExtendComponents().advanced.getUpdatedRelatedFields(...args),
        component: this.deferred((kit) => kit.getKitExtendComponents().advanced.component),
        validate: async (...args) => (await this.load()).getKitExtendComponents().advanced.validate(...args),
        crossValidate: (...args) => (own() ?? base).advanced.crossValidate(...args),
      },
      confirm: {
        component: this.deferred((kit) => kit.getKitExtendComponents().confirm.component),
        createRequestBody: (...args) => (own() ?? base).confirm.createRequestBody(...args),
      },
    };
    return this.extendComponents;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    if (!this.hasModule()) return super.getKitEditPropertiesComponents();
    void this.load();
    const base = super.getKitEditPropertiesComponents();
    const own = () => this.loaded?.getKitEditPropertiesComponents();
    this.editComponents ??= {
      component: this.deferred((kit) => kit.getKitEditPropertiesComponents().component),
      resultComponent: this.deferred((kit) => kit.getKitEditPropertiesComponents().resultComponent),
      validate: (...args) => (own() ?? base).validate(...args),
      createAPIRequest: (...args) => (own() ?? base).createAPIRequest(...args),
    };
    return this.editComponents;
  }

  hasKitAction(): boolean {
    return this.entry.actions && this.hasModule();
  }

  getKitActionMenuItems() {
    if (!this.hasKitAction()) return undefined;
    this.menuEntries ??= this.deferred((kit) => kit.getKitActionMenuItems() ?? Empty);
    return this.menuEntries;
  }

  getKitActionComponent() {
    if (!this.hasKitAction()) return undefined;
    this.actionComponent ??= this.deferred((kit) => kit.getKitActionComponent() ?? Empty);
    return this.actionComponent;
  }

  /** A component that draws the kit's own once its module has loaded (nothing meanwhile). */
  private deferred<P extends object>(pick: (kit: BaseKitDescriptor) => ComponentType<P>): ComponentType<P> {
    const Loaded = lazy(async () => {
      // The kit's part may itself be lazy (the base edit form), which lazy() cannot resolve to.
      const Part = pick(await this.load());
      return { default: (props: P) => <Part {...props} /> };
    }) as unknown as ComponentType<P>;
    function KitPart(props: P) {
      return (
        <Suspense fallback={null}>
          <Loaded {...props} />
        </Suspense>
      );
    }
    return KitPart;
  }
}

const Empty = () => null;

/** The base forms under a catalogue kit's identity (its module is missing or exports none). */
class CatalogueBaseDescriptor extends BaseKitDescriptor {
  constructor(private readonly owner: LazyKitDescriptor) {
    super();
  }

  getId() {
    return this.owner.getId();
  }
}
